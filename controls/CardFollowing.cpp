#include "CardFollowing.h"

#include "MixerAccess.h"
#include "SettingsRecord.h"

#include <QAbstractSlider>
#include <QCheckBox>

void FollowCard(TMixerSettings &settings, bool &SettingAll, const PanelComponents &components, const ControlSet &changed)
{
    SettingAll = true;
    for (const SettingsField &row : SettingsFields) {
        const std::optional<ControlRow> control = controlRowOf(row);
        if (!control || !changed.contains(*control))
            continue;
        if (row.kind == FieldKind::Level) {
            const std::int16_t level = MixerGetVolume(row.control, row.index);
            QAbstractSlider *const slider = components.sliderOf(row.field);
            if (level == slider->value())
                continue;
            setLevel(settings, row.field, level);
            // Its change event only refreshes the edit while SettingAll is set.
            slider->setValue(level);
        } else {
            const bool on = MixerGetSwitch(row.control, row.index);
            QCheckBox *const box = components.boxOf(row.field);
            if (on == box->isChecked())
                continue;
            setFlag(settings, row.field, on);
            box->setChecked(on);
        }
    }
    SettingAll = false;
}
