// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"

#include "mixer/alsa/AlsaDriver.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "system/StderrLine.h"

#include <QByteArray>

namespace
{
// The simulated card reports the version of the alsa-lib beside it, as a real card would.
std::unique_ptr<DriverInterface> simulatedDriver()
{
    return std::make_unique<SimulatedDriver>(alsaLibraryVersion());
}

DriverChoice chooseAlsa(bool asked, const QByteArray &request, const AlsaEnumeration &enumerate)
{
    AlsaDriverChoice alsa = chooseAlsaDriver(asked, request.toStdString(), enumerate);
    if (alsa.driver)
        return {std::move(alsa.driver)};
    if (alsa.exitStatus != 0)
        return {nullptr, alsa.exitStatus};
    sayLine(alsa.noSBLive + ", using the simulated card; TARVENDOQUIL_CARD chooses an ALSA card, "
                            "TARVENDOQUIL_DRIVER=simulated the simulated card");
    return {simulatedDriver()};
}
}

std::optional<DriverRequest> driverRequestFromEnvironment()
{
    const QByteArray choice = qgetenv("TARVENDOQUIL_DRIVER");
    if (choice.isEmpty())
        return DriverRequest::Either;
    if (choice == "alsa")
        return DriverRequest::Alsa;
    if (choice == "simulated")
        return DriverRequest::Simulated;
    sayLine("TARVENDOQUIL_DRIVER is \"" + choice.toStdString() + "\"; it must be \"alsa\" or \"simulated\"");
    return std::nullopt;
}

DriverChoice createDriverFromEnvironment(const AlsaEnumeration &enumerate)
{
    const std::optional<DriverRequest> request = driverRequestFromEnvironment();
    if (!request)
        return {nullptr, UnknownDriverStatus};
    if (*request == DriverRequest::Simulated)
        return {simulatedDriver()};
    return chooseAlsa(*request == DriverRequest::Alsa, qgetenv("TARVENDOQUIL_CARD"), enumerate);
}
