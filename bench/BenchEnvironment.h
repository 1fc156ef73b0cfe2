#pragma once

#include "IsolatedEnvironment.h"

// The benchmarks run in the same private folders, on the same simulated card, as the tests.
using BenchEnvironment = IsolatedEnvironment;
