// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/MonoChannels.h"

#include "controls/ChannelControls.h"

#include <QtGlobal>

void MonoSliderChange(const ChannelPanel &panel, Field level)
{
    // Checked only in builds with assertions on; elsewhere a wrong field would go straight on to
    // LevelSliderChange.
    Q_ASSERT(level == Field::WCenter || level == Field::WLFE || level == Field::EffectDepth);
    LevelSliderChange(panel, level);
}

void Enable3DClick(const ChannelPanel &panel)
{
    SwitchBoxClick(panel, Field::Enable3D);
}
