// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/Driver.h"

#include "system/StderrLine.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
// The one process-wide driver; nothing else in the program keeps state outside Qt.
std::unique_ptr<DriverInterface> &driverSlot()
{
    // Built on the first call and null until installDriver fills it, so no start-up order between
    // source files matters.
    static std::unique_ptr<DriverInterface> driver;
    return driver;
}
}

std::unique_ptr<CardWatcher> DriverInterface::watchCard(std::int32_t /*card*/)
{
    // A real object rather than null, so a caller can connect to its signals without a check.
    return std::make_unique<CardWatcher>();
}

DecibelLevel DriverInterface::levelInDecibels(std::int32_t /*card*/, const char * /*name*/, std::int32_t /*value*/)
{
    return DecibelLevel::noScale();
}

bool DriverInterface::isSimulated() const
{
    return false;
}

std::unique_ptr<DriverInterface> installDriver(std::unique_ptr<DriverInterface> driver)
{
    // The previous driver passes to the caller; dropping the result destroys it at once.
    // Installing null empties the slot, and the next forwarded call then aborts.
    return std::exchange(driverSlot(), std::move(driver));
}

DriverInterface &installedDriver()
{
    DriverInterface *const driver = driverSlot().get();
    if (!driver) {
        // A programming error, not a run-time condition: main installs the driver before anything runs.
        sayLine("no driver installed before the first driver call");
        std::abort();
    }
    // The slot keeps ownership: the reference holds only while this driver stays alive, so fetch
    // it anew for each call rather than store it across an installDriver.
    return *driver;
}

std::int32_t DriverFindControl(std::int32_t card, const char *name, std::int32_t reserved)
{
    return installedDriver().findControl(card, name, reserved);
}

std::int32_t DriverGetValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    // A failed lookup's negative id is passed on unchecked; the simulated driver, for one, answers
    // it with -ENOENT, as its ids start at 1.
    return installedDriver().getValue(card, id, index);
}

std::int32_t DriverSetValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    // Here value comes before index; both are 32-bit integers, so the compiler would not notice a
    // swap.
    return installedDriver().setValue(card, id, value, index);
}

std::int32_t DriverVersion()
{
    return installedDriver().version();
}

std::int32_t DriverCardCount()
{
    return installedDriver().cardCount();
}

std::int32_t DriverCardInfo(std::int32_t card, TCardInfo *info)
{
    return installedDriver().cardInfo(card, info);
}

std::unique_ptr<CardWatcher> DriverWatchCard(std::int32_t card)
{
    return installedDriver().watchCard(card);
}

DecibelLevel DriverLevelInDecibels(std::int32_t card, const char *name, std::int32_t value)
{
    return installedDriver().levelInDecibels(card, name, value);
}

bool DriverLastAccessFailed()
{
    // Ask right after the read or write in question, since the answer covers only the last one.
    return installedDriver().lastAccessFailed();
}
