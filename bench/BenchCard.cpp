// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/BenchCard.h"

#include "bench/MemoryCard.h"
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"

#include <QFileInfo>

namespace
{
// Builds the card that a benchmark asks for, wraps it in a call counter and makes it the
// process-wide driver. A missing state file is written inside makeCard, before the wrapping, so
// that write is not counted.
std::unique_ptr<DriverInterface> makeCard(BenchCard card)
{
    if (card == BenchCard::Memory)
        return std::make_unique<MemoryCard>();
    if (card == BenchCard::MemoryWithScales)
        return std::make_unique<MemoryCard>(MemoryCard::Scales::SBLive);
    auto simulated = std::make_unique<SimulatedDriver>(BenchDriverVersion);
    if (!QFileInfo::exists(SimulatedDriver::defaultStateFilePath())) {
        // The power-on value once more: it writes the file without changing the card.
        const std::int32_t id = simulated->findControl(CardNumber, MasterSwitchControl, 0);
        simulated->setValue(CardNumber, id, SwitchOnValue, LeftIndex);
    }
    return simulated;
}
}

CountingDriver &installCountedCard(BenchCard card)
{
    auto counting = std::make_unique<CountingDriver>(makeCard(card));
    // Taken before the move, which hands over ownership but leaves the object in place; the
    // reference lasts only as long as the installed driver.
    CountingDriver &installed = *counting;
    installDriver(std::move(counting));
    return installed;
}
