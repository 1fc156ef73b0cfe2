// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/alsa/AlsaDriver.h"
#include "mixer/CardRequest.h"
#include "mixer/Driver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DriverChoice {
    // nullptr when the program must end, before any window, with exitStatus.
    std::unique_ptr<DriverInterface> driver;
    int exitStatus = 0;
    // The id of the ALSA card in use ("Live"), which stays from boot to boot
    // while card numbers change; empty with the simulated card.
    std::string alsaCardId;
};

// Who drives the card: the window, which falls back to the simulated card, or
// a command without a window, which never does so on its own.
enum class DriverUse { Panel, Command };

// The backend that the request asks for, "alsa" or "simulated", on the card
// that it names. Unset, ALSA when a card is named or an SB Live! is among the
// cards, else, for the panel, the simulated card with one line on stderr; a
// command then ends with status 1 and one line that names the cards found and
// how to ask for the simulated card. Every problem found on the way is one
// line on stderr: a card that cannot be opened, each control the card in use
// lacks. Status 1 when ALSA is asked for and there is no card to use, 2 for an
// unknown driver. The cards come from enumerate (the kernel's, unless a test
// says otherwise).
DriverChoice createDriver(const CardRequest &request, DriverUse use, const AlsaEnumeration &enumerate = kernelCardDevices);

// The panel's, from TARVENDOQUIL_DRIVER and TARVENDOQUIL_CARD alone.
DriverChoice createDriverFromEnvironment(const AlsaEnumeration &enumerate = kernelCardDevices);

// The status the program ends with when the driver asked for is neither.
inline constexpr int UnknownDriverStatus = 2;

// What the request asks for: "alsa", "simulated" or, unset, either.
enum class DriverRequest { Either, Alsa, Simulated };

// That, or nothing, with one line on stderr, for any other value.
std::optional<DriverRequest> driverRequestOf(const CardSetting &driver);

struct CardListing {
    // One line per ALSA card, the panel's card marked "* ", each saying whether
    // the panel starts on it; one more when the panel would drive no ALSA card,
    // saying what it would do instead; with no card at all, one line that says
    // so and that.
    std::vector<std::string> lines;
    // 0, or 2 for an unknown driver (its line said, nothing listed).
    int exitStatus = 0;
};

// The ALSA cards, each opened once, and which of them the panel would drive
// given the request; nothing else is said.
CardListing listCards(const CardRequest &request, const AlsaEnumeration &enumerate = kernelCardDevices);
CardListing listCardsFromEnvironment(const AlsaEnumeration &enumerate = kernelCardDevices);
