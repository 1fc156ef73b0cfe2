// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/MixerControls.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The simulated card's registers: every value of every control, in the card's
// table order.
using SimulatedCardValues = std::array<std::array<std::int32_t, MaxControlChannels>, MixerControls.size()>;

// What the card holds when nothing was ever saved: the wave outputs fully open,
// the AC'97 inputs at a moderate level, everything switched on but the 3D effect.
SimulatedCardValues powerOnValues();

// The state file is a text of one line per control value, name<TAB>index<TAB>value.
// Lines that are not well formed are ignored: their values stay at power-on.
SimulatedCardValues valuesInStateText(const QByteArray &text);
QByteArray stateText(const SimulatedCardValues &values);

// A whole card in a few hundred bytes: anything much larger is no state file.
inline constexpr int StateFileLimitKiB = 64;

// What the state file of that name in the folder holds, read as the card reads
// it; none while there is no file there that can be read.
std::optional<SimulatedCardValues> readStateFile(int folder, const QByteArray &name);
