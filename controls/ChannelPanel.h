// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/PanelComponents.h"
#include "state/SettingsFields.h"
#include "state/TMixerSettings.h"

// What every channel handler works on: the window's record, its SettingAll flag
// and its components. A view of the window's own state, valid while it lives.
// SettingAll is set by a handler only while it shows what the card holds.
struct ChannelPanel {
    TMixerSettings &PP;
    bool &SettingAll;
    const PanelComponents &components;
    // The fields that hold no value of the card's: their read failed, and
    // neither a later read nor the user has set them since.
    FieldSet &unread;
};
