// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/PanelComponents.h"
#include "state/TMixerSettings.h"

// Record to window: all 25 components in record order, with SettingAll set
// throughout so that the change handlers only refresh their edits. SettingAll
// is false afterwards, whatever it was before.
void ShowSettings(const TMixerSettings &settings, bool &SettingAll, const PanelComponents &components);
