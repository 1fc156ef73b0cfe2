// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/ChannelControls.h"

#include "state/SettingsRecord.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace
{
// After a refused write the component shows what the card holds, never a
// value the card does not have; with SettingAll set nothing is written back.
// A read that fails too leaves everything as it is.
void showCardLevel(const ChannelPanel &panel, Field level)
{
    const SettingsField &row = fieldRow(level);
    const std::optional<std::int16_t> held = MixerReadVolume(row.controlName(), row.index);
    if (!held)
        return;
    // The field takes the card's value itself, since the slider would clamp one beyond its range.
    setLevel(panel.PP, level, *held);
    // Must be set before setValue, so that the change this causes is not written to the card; the
    // earlier value returns on leaving.
    const QScopedValueRollback showing(panel.SettingAll, true);
    panel.components.sliderOf(level)->setValue(*held);
}

void showCardSwitch(const ChannelPanel &panel, Field switchField)
{
    const SettingsField &row = fieldRow(switchField);
    const std::optional<bool> on = MixerReadSwitch(row.controlName(), row.index);
    if (!on)
        return;
    setFlag(panel.PP, switchField, *on);
    const QScopedValueRollback showing(panel.SettingAll, true);
    panel.components.boxOf(switchField)->setChecked(*on);
}
}

bool LevelSliderChange(const ChannelPanel &panel, Field level)
{
    const int position = panel.components.sliderOf(level)->value();
    // Comes before the SettingAll test, so that the edit also follows a level that is only being
    // shown.
    if (QLineEdit *const edit = panel.components.editOf(level))
        edit->setText(QString::number(position));
    if (panel.SettingAll)
        return true;
    setLevel(panel.PP, level, static_cast<std::int16_t>(position));
    // The user's position now stands in the field, so it no longer counts as unread, even if the
    // card refuses it below.
    panel.unread.reset(static_cast<std::size_t>(level));
    const SettingsField &row = fieldRow(level);
    if (MixerWriteVolume(row.controlName(), row.index, levelOf(panel.PP, level)) != WriteOutcome::Refused)
        return true;
    // With the slider moved to 20 and the card still holding 15, field, slider and edit go back to
    // 15.
    showCardLevel(panel, level);
    return false;
}

void SwitchBoxClick(const ChannelPanel &panel, Field switchField)
{
    if (panel.SettingAll)
        return;
    const bool checked = panel.components.boxOf(switchField)->isChecked();
    if (checked == flagOf(panel.PP, switchField))
        return;
    setFlag(panel.PP, switchField, checked);
    panel.unread.reset(static_cast<std::size_t>(switchField));
    const SettingsField &row = fieldRow(switchField);
    // The field already has the new state here; if the card refuses it and the read back fails
    // too, field and box both keep that state.
    if (MixerWriteSwitch(row.controlName(), row.index, flagOf(panel.PP, switchField)) == WriteOutcome::Refused)
        showCardSwitch(panel, switchField);
}
