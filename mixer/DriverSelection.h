#pragma once

#include "mixer/alsa/AlsaDriver.h"
#include "mixer/Driver.h"

#include <memory>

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
