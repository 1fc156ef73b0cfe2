#pragma once

#include "PanelComponents.h"
#include "TMixerSettings.h"

// Card to record: the 20 card-backed fields, one read each, in record order.
// Link flags are left alone.
void ReadSettingsFromMixer(TMixerSettings &settings);

// Record to card: the same 20 fields in the same order, whatever the card holds.
void WriteSettingsToMixer(const TMixerSettings &settings);

// Record to window: all 25 components in record order, with SettingAll set
// throughout so that the change handlers only refresh their edits. SettingAll
// is false afterwards, whatever it was before.
void ShowSettings(const TMixerSettings &settings, bool &SettingAll, const PanelComponents &components);
