// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/PanelComponents.h"
#include "mixer/ControlSet.h"
#include "state/SettingsFields.h"
#include "state/TMixerSettings.h"

// What the card says after a change of some of its controls: each field of a
// changed control is read as the start-up reads it. Where the card's value
// differs from what the field's component shows, the field takes it and the
// component shows it with SettingAll set, so nothing is written back, and no
// link flag or linked partner moves; where it equals what the component shows,
// the field keeps its own value (a level beyond the slider's range stays in
// the record). A field that is read leaves unread; a read that fails, of a
// switch too, leaves its field and component as they were, and the driver has
// said why. SettingAll is false afterwards.
void FollowCard(TMixerSettings &settings, bool &SettingAll, const PanelComponents &components, const ControlSet &changed,
                FieldSet &unread);
