// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/ChannelPanel.h"

// The single-value controls: Wave Center and Wave LFE (with edits), the 3D depth
// (no edit) and the 3D enable box. None has a partner.
void MonoSliderChange(const ChannelPanel &panel, Field level);
void Enable3DClick(const ChannelPanel &panel);
