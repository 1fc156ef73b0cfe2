// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/PanelComponents.h"

// The switch and link boxes above the stereo pairs have no caption: each gets
// its accessible name as its tooltip, so that pointing at a box tells what a
// screen reader tells of it. The 3D box has its caption and gets none.
void TellWhatBoxesDo(const PanelComponents &components);
