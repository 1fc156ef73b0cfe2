// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/SettingsTransfer.h"

#include "mixer/MixerAccess.h"
#include "state/SettingsRecord.h"

void ReadSettingsFromMixer(TMixerSettings &settings)
{
    for (const SettingsField &row : SettingsFields) {
        if (row.kind == FieldKind::Level)
            setLevel(settings, row.field, MixerGetVolume(row.controlName(), row.index));
        else if (row.kind == FieldKind::Switch)
            setFlag(settings, row.field, MixerGetSwitch(row.controlName(), row.index));
    }
}

void WriteSettingsToMixer(const TMixerSettings &settings)
{
    for (const SettingsField &row : SettingsFields) {
        if (row.kind == FieldKind::Level)
            MixerSetVolume(row.controlName(), row.index, levelOf(settings, row.field));
        else if (row.kind == FieldKind::Switch)
            MixerSetSwitch(row.controlName(), row.index, flagOf(settings, row.field));
    }
}
