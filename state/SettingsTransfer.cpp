// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/SettingsTransfer.h"

#include "mixer/MixerAccess.h"
#include "state/SettingsRecord.h"

namespace
{
// Whether the field was read. At the start a switch that fails ends the
// program; later it only leaves its field alone.
enum class SwitchRead { EndsOnFailure, KeepsOnFailure };

bool readField(TMixerSettings &settings, const SettingsField &row, SwitchRead switchRead)
{
    if (row.kind == FieldKind::Level) {
        // A read that fails is no level: the field keeps what it had.
        const std::optional<std::int16_t> level = MixerReadVolume(row.controlName(), row.index);
        if (level)
            setLevel(settings, row.field, *level);
        return level.has_value();
    }
    if (row.kind == FieldKind::Switch) {
        if (switchRead == SwitchRead::EndsOnFailure) {
            setFlag(settings, row.field, MixerGetSwitch(row.controlName(), row.index));
            return true;
        }
        const std::optional<bool> on = MixerReadSwitch(row.controlName(), row.index);
        if (on)
            setFlag(settings, row.field, *on);
        return on.has_value();
    }
    // A link flag has no control to read, so it counts as read and stays out of the unread set.
    return true;
}

WriteOutcome writeField(const TMixerSettings &settings, const SettingsField &row)
{
    if (row.kind == FieldKind::Level)
        return MixerWriteVolume(row.controlName(), row.index, levelOf(settings, row.field));
    if (row.kind == FieldKind::Switch)
        return MixerWriteSwitch(row.controlName(), row.index, flagOf(settings, row.field));
    // Link flags count as kept, so they never turn the overall result false. They must not get as
    // far as controlName(), which dereferences the control they lack.
    return WriteOutcome::Kept;
}
}

FieldSet ReadSettingsFromMixer(TMixerSettings &settings)
{
    // Only levels can end up in this set: with EndsOnFailure, readField reports every switch as
    // read.
    FieldSet unread;
    for (const SettingsField &row : SettingsFields)
        if (!readField(settings, row, SwitchRead::EndsOnFailure))
            unread.set(static_cast<std::size_t>(row.field));
    return unread;
}

bool WriteSettingsToMixer(TMixerSettings &settings)
{
    bool allKept = true;
    for (const SettingsField &row : SettingsFields) {
        const WriteOutcome outcome = writeField(settings, row);
        // The write has already happened before this line, so one failure does not stop the rows
        // after it from being written; the result just stays false from then on.
        allKept = allKept && outcome == WriteOutcome::Kept;
        // Only a refusal is read back into the record. The read's own result is dropped, since
        // even a successful one leaves the card without the requested value.
        if (outcome == WriteOutcome::Refused)
            readField(settings, row, SwitchRead::KeepsOnFailure);
    }
    return allKept;
}
