#include "SettingsTransfer.h"

#include "SettingsRecord.h"

#include <QAbstractSlider>
#include <QCheckBox>

void ReadSettingsFromMixer(TMixerSettings &settings)
{
    for (const SettingsField &row : SettingsFields) {
        if (row.kind == FieldKind::Level)
            setLevel(settings, row.field, MixerGetVolume(row.control, row.index));
        else if (row.kind == FieldKind::Switch)
            setFlag(settings, row.field, MixerGetSwitch(row.control, row.index));
    }
}

void WriteSettingsToMixer(const TMixerSettings &settings)
{
    for (const SettingsField &row : SettingsFields) {
        if (row.kind == FieldKind::Level)
            MixerSetVolume(row.control, row.index, levelOf(settings, row.field));
        else if (row.kind == FieldKind::Switch)
            MixerSetSwitch(row.control, row.index, flagOf(settings, row.field));
    }
}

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
