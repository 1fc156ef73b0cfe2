// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>

// Reads the command line before anything needs a display. --help and --version
// print their text and give status 0; an unknown option or an argument gives the
// usage on stderr and status 2. Qt's own options (-platform, -display, -style, …)
// are accepted and left for QApplication. Gives nothing when the panel should start.
std::optional<int> handleCommandLine(int argc, const char *const *argv);
