// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/ChannelPanel.h"

// One slider's change: its edit shows the position first; unless the whole
// record is being shown, the position goes into the field and to the card.
// When the card refuses it, the field and the slider take what the card holds,
// read once and shown with SettingAll set; then false, and nothing more is to
// be written for this change.
bool LevelSliderChange(const ChannelPanel &panel, Field level);

// One switch box's click: stored and written only when it differs from the
// field; a refused write is followed by showing what the card holds, as above.
void SwitchBoxClick(const ChannelPanel &panel, Field switchField);
