#pragma once

#include "CountingDriver.h"

// Which card a benchmark drives: one in memory, or the simulated SB Live! 5.1
// that keeps every value in its state file.
enum class BenchCard { Memory, Simulated };

// Installs a fresh card of that kind, counted, as the process-wide driver. The
// simulated card's state file exists afterwards, as it does after any earlier
// run of the panel.
CountingDriver &installCountedCard(BenchCard card);
