// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/RecordingDriver.h"

#include <cstdint>

// Which card a benchmark drives: one in memory, without dB scales or with the
// real card's, or the simulated SB Live! 5.1 that keeps every value in its
// state file. The card in memory shows what the panel itself costs per driver
// call, with nothing of a backend's own work in the way.
enum class BenchCard { Memory, MemoryWithScales, Simulated };

// The driver version that the benchmarks' simulated cards report.
inline constexpr std::int32_t BenchDriverVersion = 102;

// Installs a fresh card of that kind as the process-wide driver, its calls
// counted but not logged. The simulated card's state file exists afterwards,
// as it does after any earlier run of the panel.
RecordingDriver &installCountedCard(BenchCard card);
