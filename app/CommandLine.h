// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/CardRequest.h"

#include <optional>

struct CommandLineOutcome {
    // The status to end with; none when the panel should start.
    std::optional<int> status;
    // The card for the panel: --driver and --card over the environment's.
    CardRequest cardRequest;
};

// Reads the command line before anything needs a display. --help and --version
// print their text and give status 0; an unknown option or an argument gives the
// usage on stderr and status 2. A command runs on the card that --driver and
// --card, or the environment, choose. Whatever was printed must reach stdout,
// or the status is 1, with one line on stderr. Qt's own options (-platform,
// -display, -style, …) are accepted and left for QApplication.
CommandLineOutcome handleCommandLine(int argc, const char *const *argv);
