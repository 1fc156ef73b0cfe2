// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// The driver version that the tests' simulated cards report, as alsa-lib 1.2
// gives it.
inline constexpr std::int32_t SimulatedTestVersion = 102;
