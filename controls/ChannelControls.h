// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/ChannelPanel.h"

// One slider's change: its edit shows the position first; unless the whole
// record is being shown, the position goes into the field and to the card.
void LevelSliderChange(const ChannelPanel &panel, Field level);

// One switch box's click: stored and written only when it differs from the field.
void SwitchBoxClick(const ChannelPanel &panel, Field switchField);
