// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/alsa/AlsaDriver.h"
#include "mixer/Driver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DriverChoice {
    // nullptr when the program must end, before any window, with exitStatus.
    std::unique_ptr<DriverInterface> driver;
    int exitStatus = 0;
};

// The backend that TARVENDOQUIL_DRIVER asks for, "alsa" or "simulated", on the
// card that TARVENDOQUIL_CARD names. Unset, ALSA when TARVENDOQUIL_CARD is set
// or an SB Live! is among the cards, else the simulated card with one line on
// stderr. Every problem found on the way is one line on stderr: a card that
// cannot be opened, each control the card in use lacks. Status 1 when ALSA is
// asked for and there is no card to use, 2 for an unknown TARVENDOQUIL_DRIVER.
// The cards come from enumerate (the kernel's, unless a test says otherwise).
DriverChoice createDriverFromEnvironment(const AlsaEnumeration &enumerate = kernelCardDevices);

// The status the program ends with when TARVENDOQUIL_DRIVER is neither.
inline constexpr int UnknownDriverStatus = 2;

// What TARVENDOQUIL_DRIVER asks for: "alsa", "simulated" or, unset, either.
enum class DriverRequest { Either, Alsa, Simulated };

// The request, or nothing, with one line on stderr, for any other value.
std::optional<DriverRequest> driverRequestFromEnvironment();

struct CardListing {
    // One line per ALSA card, the panel's card marked "* "; one more when the
    // panel would drive no ALSA card, saying what it would do instead; with no
    // card at all, one line that says so and that.
    std::vector<std::string> lines;
    // 0, or 2 for an unknown TARVENDOQUIL_DRIVER (its line said, nothing listed).
    int exitStatus = 0;
};

// The ALSA cards, each opened once, and which of them the panel would drive
// given TARVENDOQUIL_DRIVER and TARVENDOQUIL_CARD; nothing else is said.
CardListing listCardsFromEnvironment(const AlsaEnumeration &enumerate = kernelCardDevices);
