// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"

#include "mixer/alsa/AlsaDriver.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "system/StderrLine.h"

namespace
{
// Differs from UnknownDriverStatus, which is 2, so a script can tell a missing card from a
// mistyped driver name.
constexpr int NoCardStatus = 1;

// The simulated card reports the version of the alsa-lib beside it, as a real card would.
std::unique_ptr<DriverInterface> simulatedDriver(DriverUse use)
{
    return std::make_unique<SimulatedDriver>(alsaLibraryVersion(), SimulatedDriver::defaultStateFilePath(), use == DriverUse::Panel);
}

// Sorts the result of chooseAlsaDriver into three cases, tested in this order: a driver to use, a
// non-zero status to end with, or neither. Only the last reaches the code that depends on use,
// where a command ends and the panel falls back to the simulated card.
DriverChoice chooseAlsa(const CardRequest &request, bool asked, DriverUse use, const AlsaEnumeration &enumerate)
{
    AlsaDriverChoice alsa = chooseAlsaDriver(request, asked, enumerate);
    if (alsa.driver)
        return {std::move(alsa.driver), 0, std::move(alsa.cardId)};
    if (alsa.exitStatus != 0)
        return {nullptr, alsa.exitStatus, {}};
    if (use == DriverUse::Command) {
        // Run at login, a simulated card would pass for success with no card touched.
        sayLine(alsa.noSBLive + "; --card or TARVENDOQUIL_CARD chooses an ALSA card, --driver simulated or "
                                "TARVENDOQUIL_DRIVER=simulated the simulated card");
        return {nullptr, NoCardStatus, {}};
    }
    sayLine(alsa.noSBLive + ", using the simulated card; TARVENDOQUIL_CARD chooses an ALSA card, "
                            "TARVENDOQUIL_DRIVER=simulated the simulated card");
    // Status 0 and an empty card id: the fallback counts as a normal start.
    return {simulatedDriver(use), 0, {}};
}
}

std::optional<DriverRequest> driverRequestOf(const CardSetting &driver)
{
    if (!driver.isGiven())
        return DriverRequest::Either;
    // The match is exact, case included: "ALSA" ends in the error line below.
    if (driver.value == "alsa")
        return DriverRequest::Alsa;
    if (driver.value == "simulated")
        return DriverRequest::Simulated;
    sayLine(driver.source + " is \"" + driver.value + "\"; it must be \"alsa\" or \"simulated\"");
    return std::nullopt;
}

DriverChoice createDriver(const CardRequest &request, DriverUse use, const AlsaEnumeration &enumerate)
{
    const std::optional<DriverRequest> driver = driverRequestOf(request.driver);
    // driverRequestOf has already written the line on stderr, so only the status is passed on.
    if (!driver)
        return {nullptr, UnknownDriverStatus, {}};
    if (*driver == DriverRequest::Simulated)
        return {simulatedDriver(use), 0, {}};
    // asked is true only for an explicit "alsa"; with the driver unset it is false, though the
    // ALSA cards are still tried first.
    return chooseAlsa(request, *driver == DriverRequest::Alsa, use, enumerate);
}

DriverChoice createDriverFromEnvironment(const AlsaEnumeration &enumerate)
{
    return createDriver(cardRequest(), DriverUse::Panel, enumerate);
}
