// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/SettingsFields.h"
#include "state/TMixerSettings.h"

// Card to record: the 20 card-backed fields, one read each, in record order.
// Link flags are left alone, and so is a level whose read fails; gives the
// fields that were not read. A switch that cannot be read, or reads neither
// off nor on, ends the program, as at the window's start.
FieldSet ReadSettingsFromMixer(TMixerSettings &settings);

// Record to card: the same 20 fields in the same order, whatever the card holds.
// A field whose write the card refuses takes what the card holds, read once, so
// that the record shows the card; nothing more is written for it, and a read
// that fails then, of a switch too, leaves the field as it was. Gives whether
// the card took and keeps every value.
bool WriteSettingsToMixer(TMixerSettings &settings);
