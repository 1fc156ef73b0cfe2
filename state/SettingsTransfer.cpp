// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/SettingsTransfer.h"

#include "mixer/MixerAccess.h"
#include "state/SettingsRecord.h"

namespace
{
void readField(TMixerSettings &settings, const SettingsField &row)
{
    if (row.kind == FieldKind::Level) {
        // A read that fails is no level: the field keeps what it had.
        if (const std::optional<std::int16_t> level = MixerReadVolume(row.controlName(), row.index))
            setLevel(settings, row.field, *level);
    } else if (row.kind == FieldKind::Switch) {
        setFlag(settings, row.field, MixerGetSwitch(row.controlName(), row.index));
    }
}

// False when the card refused the write.
bool writeField(const TMixerSettings &settings, const SettingsField &row)
{
    if (row.kind == FieldKind::Level)
        return MixerWriteVolume(row.controlName(), row.index, levelOf(settings, row.field));
    if (row.kind == FieldKind::Switch)
        return MixerWriteSwitch(row.controlName(), row.index, flagOf(settings, row.field));
    return true;
}
}

void ReadSettingsFromMixer(TMixerSettings &settings)
{
    for (const SettingsField &row : SettingsFields)
        readField(settings, row);
}

void WriteSettingsToMixer(TMixerSettings &settings)
{
    for (const SettingsField &row : SettingsFields)
        if (!writeField(settings, row))
            readField(settings, row);
}
