// SPDX-License-Identifier: GPL-2.0-or-later
// Load: the saved record read from the profile, written to the card and shown.

#include "bench/BenchCard.h"
#include "state/SettingsRecord.h"
#include "store/ProfileStore.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAction>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

namespace
{
// A record in which every level is `level` and every switch `on`, links clear:
// two such records differ in every component, so each Load moves all of them.
TMixerSettings uniformRecord(std::int16_t level, bool on)
{
    TMixerSettings record{};
    for (const SettingsField &row : SettingsFields) {
        if (row.kind == FieldKind::Level)
            setLevel(record, row.field, level);
        else if (row.kind == FieldKind::Switch)
            setFlag(record, row.field, on);
    }
    return record;
}

void Load(benchmark::State &state, BenchCard card)
{
    RecordingDriver &driver = installCountedCard(card);
    TFormVolume form;
    const std::array<TMixerSettings, 2> saved{uniformRecord(1, false), uniformRecord(2, true)};

    driver.resetCounts();
    std::size_t next = 0;
    for (auto _ : state) {
        // Saving is not part of a Load; it only gives each Load something new to
        // show. The events of the last Load are delivered first, as in a running program.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        next = 1 - next;
        WriteProfileData(ProfileApplication, ProfileKey, &saved[next], sizeof saved[next]);
        state.ResumeTiming();

        form.MenuItemLoadOnClick(form.MenuItemLoad);
    }

    if (std::memcmp(&form.PP, &saved[next], sizeof form.PP) != 0 || form.TrackBarMasterL->value() != levelOf(saved[next], Field::MasterL)) {
        state.SkipWithError("the saved record was not loaded and shown");
        return;
    }
    const RecordingDriver::Counts counts = driver.counts();
    state.counters["driver_calls"] = benchmark::Counter(double(counts.calls), benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(double(counts.writes), benchmark::Counter::kAvgIterations);
}
}

BENCHMARK_CAPTURE(Load, memory, BenchCard::Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Load, simulated, BenchCard::Simulated)->Unit(benchmark::kMicrosecond);
