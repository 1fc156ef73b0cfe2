// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>

// One of the two choices of what to drive, as it was given: by an option of the
// command line, which wins, or else by a variable of the environment.
struct CardSetting {
    std::string value;  // empty: not given
    std::string source; // "--card", "TARVENDOQUIL_CARD"

    bool isGiven() const { return !value.empty(); }
    // How the lines name it: --card "hw:1", TARVENDOQUIL_CARD="hw:1".
    std::string quoted() const;
    // --driver alsa, TARVENDOQUIL_DRIVER=alsa.
    std::string assignment() const;
};

// Which backend, "alsa" or "simulated", and which ALSA card.
struct CardRequest {
    CardSetting driver;
    CardSetting card;
};

// --driver and --card where they are given, else TARVENDOQUIL_DRIVER and
// TARVENDOQUIL_CARD.
CardRequest cardRequest(const std::optional<std::string> &driverOption = std::nullopt,
                        const std::optional<std::string> &cardOption = std::nullopt);
