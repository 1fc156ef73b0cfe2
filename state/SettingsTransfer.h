// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/TMixerSettings.h"

// Card to record: the 20 card-backed fields, one read each, in record order.
// Link flags are left alone.
void ReadSettingsFromMixer(TMixerSettings &settings);

// Record to card: the same 20 fields in the same order, whatever the card holds.
void WriteSettingsToMixer(const TMixerSettings &settings);
