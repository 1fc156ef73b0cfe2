// SPDX-License-Identifier: GPL-2.0-or-later
// What building the window costs: the panel's window with its start-up against
// the window definition alone, which is what any toolkit program with this
// layout pays anyway.

#include "bench/BenchCard.h"
#include "state/SettingsTransfer.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"
#include "ui_UnitVolume.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// The destruction of the window is left out of the time; only the building counts.
// The events that a build posts are delivered before the next one, as the event
// loop of a running program would: left queued, they pile up and every later
// widget's destruction has to search through all of them.
template<typename Build>
void timeBuilds(benchmark::State &state, const Build &build)
{
    for (auto _ : state) {
        auto built = build();
        benchmark::DoNotOptimize(built.get());
        state.PauseTiming();
        built.reset();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}

// uic's setupUi on a plain widget: every component, no driver, no handlers;
// then the text area's two first lines, which the window sets in the user's
// language once it is built (the definition leaves the text area empty).
void WindowDefinitionAlone(benchmark::State &state)
{
    struct Definition {
        QWidget form;
        Ui::FormVolume ui;
    };
    timeBuilds(state, [] {
        auto definition = std::make_unique<Definition>();
        definition->ui.setupUi(&definition->form);
        definition->ui.MemoAbout->setPlainText(
            QStringLiteral("Tarvendoquil, mixer panel for the Creative SB Live! 5.1\nVersion 1.02 (c) 2026 the Tarvendoquil developers"));
        return definition;
    });
}

// TFormVolume's constructor: the same definition, then the bindings and the
// start-up, which reads the card, shows it and fills the text area.
void FormVolumeBuild(benchmark::State &state, BenchCard card)
{
    RecordingDriver &driver = installCountedCard(card);
    driver.resetCounts();
    timeBuilds(state, [] {
        return std::make_unique<TFormVolume>();
    });
    state.counters["driver_calls"] = benchmark::Counter(double(driver.counts().calls), benchmark::Counter::kAvgIterations);
}

// The start-up's reading of every control into the record, alone: the part of
// the build that the card's own work shows in. Each reading follows an event,
// as the start-up follows the window's construction.
void StartUpReads(benchmark::State &state, BenchCard card)
{
    RecordingDriver &driver = installCountedCard(card);
    driver.resetCounts();
    QObject receiver;
    TMixerSettings record{};
    for (auto _ : state) {
        state.PauseTiming();
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadSettingsFromMixer(record));
    }
    state.counters["driver_calls"] = benchmark::Counter(double(driver.counts().calls), benchmark::Counter::kAvgIterations);
}
}

BENCHMARK(WindowDefinitionAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FormVolumeBuild, simulated, BenchCard::Simulated)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FormVolumeBuild, memory, BenchCard::Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartUpReads, simulated, BenchCard::Simulated)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartUpReads, memory, BenchCard::Memory)->Unit(benchmark::kMicrosecond);
