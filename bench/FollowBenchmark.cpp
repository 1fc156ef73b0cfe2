// SPDX-License-Identifier: GPL-2.0-or-later
// Following one outside change: another panel on the simulated card moves the
// left Master level; the time runs from the window's wake-up, with the card's
// notice waiting, until its slider shows the new level. The other panel's
// write is not timed.

#include "bench/BenchCard.h"
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace
{
void FollowOutsideChange(benchmark::State &state)
{
    RecordingDriver &driver = installCountedCard(BenchCard::Simulated);
    TFormVolume form;
    SimulatedDriver other(BenchDriverVersion);
    const std::int32_t id = other.findControl(CardNumber, MasterVolumeControl, 0);

    driver.resetCounts();
    int level = form.TrackBarMasterL->value();
    for (auto _ : state) {
        state.PauseTiming();
        level = level == 10 ? 11 : 10;
        other.setValue(CardNumber, id, level, LeftIndex);
        state.ResumeTiming();
        while (form.TrackBarMasterL->value() != level)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    const RecordingDriver::Counts counts = driver.counts();
    state.counters["driver_calls"] = benchmark::Counter(double(counts.calls), benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(double(counts.writes), benchmark::Counter::kAvgIterations);
}
}

BENCHMARK(FollowOutsideChange)->Unit(benchmark::kMicrosecond);
