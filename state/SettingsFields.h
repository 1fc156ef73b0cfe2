#pragma once

#include "MixerAccess.h"
#include "TMixerSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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
};

#define TQ_FIELD(name, kind, control, index) \
    SettingsField{Field::name, FieldKind::kind, offsetof(TMixerSettings, name), control, index}

// One row per field, in record order, which is also the order in which the whole
// record is shown; the card transfers walk the same rows and skip the link flags.
inline constexpr std::array<SettingsField, FieldCount> SettingsFields{{
    TQ_FIELD(MasterL, Level, MasterVolumeControl, LeftIndex),
    TQ_FIELD(MasterR, Level, MasterVolumeControl, RightIndex),
    TQ_FIELD(MasterSwitchL, Switch, MasterSwitchControl, LeftIndex),
    TQ_FIELD(MasterSwitchR, Switch, MasterSwitchControl, RightIndex),
    TQ_FIELD(MasterB, Link, nullptr, 0),
    TQ_FIELD(CDL, Level, CDVolumeControl, LeftIndex),
    TQ_FIELD(CDR, Level, CDVolumeControl, RightIndex),
    TQ_FIELD(CDSwitchL, Switch, CDSwitchControl, LeftIndex),
    TQ_FIELD(CDSwitchR, Switch, CDSwitchControl, RightIndex),
    TQ_FIELD(CDB, Link, nullptr, 0),
    TQ_FIELD(AUXL, Level, AuxVolumeControl, LeftIndex),
    TQ_FIELD(AUXR, Level, AuxVolumeControl, RightIndex),
    TQ_FIELD(AUXSwitchL, Switch, AuxSwitchControl, LeftIndex),
    TQ_FIELD(AUXSwitchR, Switch, AuxSwitchControl, RightIndex),
    TQ_FIELD(AUXB, Link, nullptr, 0),
    TQ_FIELD(WFrontL, Level, WaveVolumeControl, LeftIndex),
    TQ_FIELD(WFrontR, Level, WaveVolumeControl, RightIndex),
    TQ_FIELD(WFrontB, Link, nullptr, 0),
    TQ_FIELD(WCenter, Level, WaveCenterVolumeControl, MonoIndex),
    TQ_FIELD(WRearL, Level, WaveSurroundVolumeControl, LeftIndex),
    TQ_FIELD(WRearR, Level, WaveSurroundVolumeControl, RightIndex),
    TQ_FIELD(WRearB, Link, nullptr, 0),
    TQ_FIELD(WLFE, Level, WaveLFEVolumeControl, MonoIndex),
    TQ_FIELD(EffectDepth, Level, Depth3DControl, MonoIndex),
    TQ_FIELD(Enable3D, Switch, Switch3DControl, MonoIndex),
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

// The row of the control table that a card-backed field is read from and
// written to; none for a link flag.
constexpr std::optional<ControlRow> controlRowOf(const SettingsField &row)
{
    for (const MixerControl &control : MixerControls)
        if (row.control && std::string_view(control.name) == row.control)
            return control.row;
    return std::nullopt;
}

constexpr bool everyCardFieldHasItsControl()
{
    for (const SettingsField &row : SettingsFields)
        if (controlRowOf(row).has_value() != (row.kind != FieldKind::Link))
            return false;
    return true;
}
static_assert(everyCardFieldHasItsControl(), "every field but the link flags names one of the twelve controls");
