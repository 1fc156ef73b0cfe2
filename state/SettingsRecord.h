// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/SettingsFields.h"

#include <cstdint>

// Copy a field's value in or out of the packed record; never a reference to it.
// Levels are stored little-endian whatever the machine's byte order.
std::int16_t levelOf(const TMixerSettings &settings, Field field);
void setLevel(TMixerSettings &settings, Field field, std::int16_t value);
// Any non-zero byte reads as true; true is stored as 1.
bool flagOf(const TMixerSettings &settings, Field field);
// A flag's whole byte, as a stored record may hold it (2, 255, ...).
std::uint8_t flagByteOf(const TMixerSettings &settings, Field field);
void setFlag(TMixerSettings &settings, Field field, bool value);
