#include "DriverSelection.h"

#include "AlsaDriver.h"
#include "SimulatedDriver.h"

#include <QByteArray>

#include <cstdio>

std::unique_ptr<DriverInterface> createDriverFromEnvironment()
{
    const QByteArray choice = qgetenv("TARVENDOQUIL_DRIVER");
    if (choice == "alsa")
        return std::make_unique<AlsaDriver>();
    if (choice == "simulated")
        return std::make_unique<SimulatedDriver>();
    if (choice.isEmpty()) {
        auto alsa = std::make_unique<AlsaDriver>();
        if (alsa->cardCount() > 0)
            return alsa;
        return std::make_unique<SimulatedDriver>();
    }
    std::fprintf(stderr, "tarvendoquil: TARVENDOQUIL_DRIVER is \"%s\"; it must be \"alsa\" or \"simulated\"\n", choice.constData());
    return nullptr;
}
