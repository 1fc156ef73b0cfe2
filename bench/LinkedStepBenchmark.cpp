// SPDX-License-Identifier: GPL-2.0-or-later
// One step of a linked slider: the left Wave Front slider moves, the linked
// right one follows. Two writes, each a lookup and a write: four driver calls.

#include "bench/BenchCard.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace
{
void LinkedStep(benchmark::State &state, BenchCard card)
{
    RecordingDriver &driver = installCountedCard(card);
    TFormVolume form;
    // As the user ties the pair: the box's click runs its handler.
    form.CheckBoxWFrontB->click();
    if (!form.PP.WFrontB) {
        state.SkipWithError("the Wave Front pair did not become linked");
        return;
    }

    // Between two positions, so every step is a real change.
    constexpr int Low = 50;
    constexpr int High = 51;
    form.TrackBarWFrontL->setValue(High);
    driver.resetCounts();
    int position = High;
    for (auto _ : state) {
        position = position == Low ? High : Low;
        form.TrackBarWFrontL->setValue(position);
    }

    if (form.TrackBarWFrontR->value() != position || form.PP.WFrontR != position) {
        state.SkipWithError("the right slider did not follow");
        return;
    }
    const RecordingDriver::Counts counts = driver.counts();
    state.counters["driver_calls"] = benchmark::Counter(double(counts.calls), benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(double(counts.writes), benchmark::Counter::kAvgIterations);
}
}

BENCHMARK_CAPTURE(LinkedStep, memory, BenchCard::Memory);
// The same with the wave outputs' dB scale, shown at every step.
BENCHMARK_CAPTURE(LinkedStep, memory_scaled, BenchCard::MemoryWithScales);
BENCHMARK_CAPTURE(LinkedStep, simulated, BenchCard::Simulated)->Unit(benchmark::kMicrosecond);
