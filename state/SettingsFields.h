#pragma once

#include "MixerAccess.h"
#include "TMixerSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The 25 fields of the record, in record order.
enum class Field : std::uint8_t {
    MasterL, MasterR, MasterSwitchL, MasterSwitchR, MasterB,
    CDL, CDR, CDSwitchL, CDSwitchR, CDB,
    AUXL, AUXR, AUXSwitchL, AUXSwitchR, AUXB,
    WFrontL, WFrontR, WFrontB,
    WCenter,
    WRearL, WRearR, WRearB,
    WLFE,
    EffectDepth,
    Enable3D,
};

inline constexpr std::size_t FieldCount = 25;

enum class FieldKind : std::uint8_t {
    Level,  // 16-bit volume or depth, shown in a slider
    Switch, // card switch, shown in a check box
    Link,   // panel-only link flag, shown in a check box
};

struct SettingsField {
    Field field;
    FieldKind kind;
    std::size_t offset;
    const char *control; // nullptr for link flags: they never reach the card
    std::int32_t index;
    const char *component;
    const char *edit; // nullptr where the slider has no edit, or for boxes
};

#define TQ_FIELD(name, kind, control, index, component, edit) \
    SettingsField{Field::name, FieldKind::kind, offsetof(TMixerSettings, name), control, index, component, edit}

// One row per field, in record order, which is also the order in which the whole
// record is shown; the card transfers walk the same rows and skip the link flags.
inline constexpr std::array<SettingsField, FieldCount> SettingsFields{{
    TQ_FIELD(MasterL, Level, MasterVolumeControl, LeftIndex, "TrackBarMasterL", "EditMasterL"),
    TQ_FIELD(MasterR, Level, MasterVolumeControl, RightIndex, "TrackBarMasterR", "EditMasterR"),
    TQ_FIELD(MasterSwitchL, Switch, MasterSwitchControl, LeftIndex, "CheckBoxMasterL", nullptr),
    TQ_FIELD(MasterSwitchR, Switch, MasterSwitchControl, RightIndex, "CheckBoxMasterR", nullptr),
    TQ_FIELD(MasterB, Link, nullptr, 0, "CheckBoxMasterB", nullptr),
    TQ_FIELD(CDL, Level, CDVolumeControl, LeftIndex, "TrackBarCDL", "EditCDL"),
    TQ_FIELD(CDR, Level, CDVolumeControl, RightIndex, "TrackBarCDR", "EditCDR"),
    TQ_FIELD(CDSwitchL, Switch, CDSwitchControl, LeftIndex, "CheckBoxCDL", nullptr),
    TQ_FIELD(CDSwitchR, Switch, CDSwitchControl, RightIndex, "CheckBoxCDR", nullptr),
    TQ_FIELD(CDB, Link, nullptr, 0, "CheckBoxCDB", nullptr),
    TQ_FIELD(AUXL, Level, AuxVolumeControl, LeftIndex, "TrackBarAUXL", "EditAUXL"),
    TQ_FIELD(AUXR, Level, AuxVolumeControl, RightIndex, "TrackBarAUXR", "EditAUXR"),
    TQ_FIELD(AUXSwitchL, Switch, AuxSwitchControl, LeftIndex, "CheckBoxAUXL", nullptr),
    TQ_FIELD(AUXSwitchR, Switch, AuxSwitchControl, RightIndex, "CheckBoxAUXR", nullptr),
    TQ_FIELD(AUXB, Link, nullptr, 0, "CheckBoxAUXB", nullptr),
    TQ_FIELD(WFrontL, Level, WaveVolumeControl, LeftIndex, "TrackBarWFrontL", "EditWFrontL"),
    TQ_FIELD(WFrontR, Level, WaveVolumeControl, RightIndex, "TrackBarWFrontR", "EditWFrontR"),
    TQ_FIELD(WFrontB, Link, nullptr, 0, "CheckBoxWFrontB", nullptr),
    TQ_FIELD(WCenter, Level, WaveCenterVolumeControl, MonoIndex, "TrackBarWCenter", "EditWCenter"),
    TQ_FIELD(WRearL, Level, WaveSurroundVolumeControl, LeftIndex, "TrackBarWRearL", "EditWRearL"),
    TQ_FIELD(WRearR, Level, WaveSurroundVolumeControl, RightIndex, "TrackBarWRearR", "EditWRearR"),
    TQ_FIELD(WRearB, Link, nullptr, 0, "CheckBoxWRearB", nullptr),
    TQ_FIELD(WLFE, Level, WaveLFEVolumeControl, MonoIndex, "TrackBarWLFE", "EditWLFE"),
    TQ_FIELD(EffectDepth, Level, Depth3DControl, MonoIndex, "TrackBarEffectDepth", nullptr),
    TQ_FIELD(Enable3D, Switch, Switch3DControl, MonoIndex, "CheckBoxEnable3D", nullptr),
}};

#undef TQ_FIELD

constexpr const SettingsField &fieldRow(Field field)
{
    return SettingsFields[static_cast<std::size_t>(field)];
}

constexpr bool fieldsAreInRecordOrder()
{
    std::size_t expectedOffset = 0;
    for (std::size_t i = 0; i < SettingsFields.size(); ++i) {
        const SettingsField &row = SettingsFields[i];
        if (static_cast<std::size_t>(row.field) != i || row.offset != expectedOffset)
            return false;
        expectedOffset += row.kind == FieldKind::Level ? 2 : 1;
    }
    return expectedOffset == sizeof(TMixerSettings);
}
static_assert(fieldsAreInRecordOrder(), "the field table must cover the record byte for byte, in order");
