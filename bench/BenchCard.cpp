// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/BenchCard.h"

#include "mixer/CardInfoRoom.h"
#include "mixer/ControlScales.h"
#include "mixer/MixerAccess.h"
#include "mixer/MixerControls.h"
#include "mixer/simulated/SimulatedDriver.h"

#include <QFileInfo>

namespace
{
// The card in memory: every value 1, so that switches are on; its own card
// information; the real card's dB scales if asked for.
void scriptMemoryCard(RecordingDriver &driver, BenchCard card)
{
    for (const MixerControl &control : MixerControls)
        for (std::int32_t index = 0; index < control.channels; ++index)
            driver.valueOf(control.name, index) = 1;
    TCardInfo info{};
    copyIntoRoom(info.Id, "Memory");
    copyIntoRoom(info.Driver, "none");
    copyIntoRoom(info.Name, "In-memory card");
    copyIntoRoom(info.LongName, "In-memory card for benchmarks");
    copyIntoRoom(info.MixerName, "none");
    driver.cards[CardNumber] = info;
    if (card == BenchCard::MemoryWithScales)
        for (const MixerControl &control : MixerControls)
            if (const std::optional<StepScale> &scale = sbLiveScale(control.row))
                driver.scales[control.name] = *scale;
}

std::unique_ptr<DriverInterface> makeSimulatedCard()
{
    auto simulated = std::make_unique<SimulatedDriver>(BenchDriverVersion);
    if (!QFileInfo::exists(SimulatedDriver::defaultStateFilePath())) {
        // The power-on value once more: it writes the file without changing the card.
        const std::int32_t id = simulated->findControl(CardNumber, MasterSwitchControl, 0);
        simulated->setValue(CardNumber, id, SwitchOnValue, LeftIndex);
    }
    return simulated;
}
}

RecordingDriver &installCountedCard(BenchCard card)
{
    auto driver = card == BenchCard::Simulated ? std::make_unique<RecordingDriver>(makeSimulatedCard()) : std::make_unique<RecordingDriver>();
    if (card != BenchCard::Simulated)
        scriptMemoryCard(*driver, card);
    driver->recording = false;
    RecordingDriver &installed = *driver;
    installDriver(std::move(driver));
    return installed;
}
