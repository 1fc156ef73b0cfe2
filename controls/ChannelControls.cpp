// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/ChannelControls.h"

#include "state/SettingsRecord.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>

void LevelSliderChange(const ChannelPanel &panel, Field level)
{
    const int position = panel.components.sliderOf(level)->value();
    if (QLineEdit *const edit = panel.components.editOf(level))
        edit->setText(QString::number(position));
    if (panel.SettingAll)
        return;
    setLevel(panel.PP, level, static_cast<std::int16_t>(position));
    const SettingsField &row = fieldRow(level);
    MixerSetVolume(row.controlName(), row.index, levelOf(panel.PP, level));
}

void SwitchBoxClick(const ChannelPanel &panel, Field switchField)
{
    if (panel.SettingAll)
        return;
    const bool checked = panel.components.boxOf(switchField)->isChecked();
    if (checked == flagOf(panel.PP, switchField))
        return;
    setFlag(panel.PP, switchField, checked);
    const SettingsField &row = fieldRow(switchField);
    MixerSetSwitch(row.controlName(), row.index, flagOf(panel.PP, switchField));
}
