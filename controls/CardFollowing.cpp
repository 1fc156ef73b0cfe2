// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/CardFollowing.h"

#include "mixer/MixerAccess.h"
#include "state/SettingsRecord.h"

#include <QAbstractSlider>
#include <QCheckBox>

void FollowCard(TMixerSettings &settings, bool &SettingAll, const PanelComponents &components, const ControlSet &changed,
                FieldSet &unread)
{
    SettingAll = true;
    for (const SettingsField &row : SettingsFields) {
        if (!row.control || !changed.contains(*row.control))
            continue;
        const auto at = static_cast<std::size_t>(row.field);
        if (row.kind == FieldKind::Level) {
            // A read that fails shows nothing new.
            const std::optional<std::int16_t> level = MixerReadVolume(row.controlName(), row.index);
            if (!level)
                continue;
            unread.reset(at);
            QAbstractSlider *const slider = components.sliderOf(row.field);
            if (*level == slider->value())
                continue;
            setLevel(settings, row.field, *level);
            // Its change event only refreshes the edit while SettingAll is set.
            slider->setValue(*level);
        } else {
            // A switch that fails to read now is a passing fault of the card,
            // not a reason to close the panel.
            const std::optional<bool> on = MixerReadSwitch(row.controlName(), row.index);
            if (!on)
                continue;
            unread.reset(at);
            QCheckBox *const box = components.boxOf(row.field);
            if (*on == box->isChecked())
                continue;
            setFlag(settings, row.field, *on);
            box->setChecked(*on);
        }
    }
    SettingAll = false;
}
