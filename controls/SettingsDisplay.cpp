// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/SettingsDisplay.h"

#include "state/SettingsRecord.h"

#include <QAbstractSlider>
#include <QCheckBox>

void ShowSettings(const TMixerSettings &settings, bool &SettingAll, const PanelComponents &components)
{
    SettingAll = true;
    for (const SettingsField &row : SettingsFields) {
        // Setting a position raises the slider's change event nested in here,
        // whose handler sees SettingAll and only refreshes the edit.
        if (row.kind == FieldKind::Level)
            components.sliderOf(row.field)->setValue(levelOf(settings, row.field));
        else
            components.boxOf(row.field)->setChecked(flagOf(settings, row.field));
    }
    SettingAll = false;
}
