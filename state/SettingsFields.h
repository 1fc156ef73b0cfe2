// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/MixerAccess.h"
#include "mixer/MixerControls.h"
#include "state/TMixerSettings.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>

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

// Some of the fields, by their position in the record.
using FieldSet = std::bitset<FieldCount>;

enum class FieldKind : std::uint8_t {
    Level,  // 16-bit volume or depth, shown in a slider
    Switch, // card switch, shown in a check box
    Link,   // panel-only link flag, shown in a check box
};

struct SettingsField {
    Field field;
    FieldKind kind;
    std::size_t offset;
    std::optional<ControlRow> control; // none for link flags: they never reach the card
    std::int32_t index;

    // The name the driver knows a card-backed field's control by.
    constexpr const char *controlName() const { return mixerControl(*control).name; }
};

#define TQ_FIELD(name, kind, control, index) \
    SettingsField{Field::name, FieldKind::kind, offsetof(TMixerSettings, name), control, index}

// One row per field, in record order, which is also the order in which the whole
// record is shown; the card transfers walk the same rows and skip the link flags.
inline constexpr std::array<SettingsField, FieldCount> SettingsFields{{
    TQ_FIELD(MasterL, Level, ControlRow::MasterVolume, LeftIndex),
    TQ_FIELD(MasterR, Level, ControlRow::MasterVolume, RightIndex),
    TQ_FIELD(MasterSwitchL, Switch, ControlRow::MasterSwitch, LeftIndex),
    TQ_FIELD(MasterSwitchR, Switch, ControlRow::MasterSwitch, RightIndex),
    TQ_FIELD(MasterB, Link, std::nullopt, 0),
    TQ_FIELD(CDL, Level, ControlRow::CDVolume, LeftIndex),
    TQ_FIELD(CDR, Level, ControlRow::CDVolume, RightIndex),
    TQ_FIELD(CDSwitchL, Switch, ControlRow::CDSwitch, LeftIndex),
    TQ_FIELD(CDSwitchR, Switch, ControlRow::CDSwitch, RightIndex),
    TQ_FIELD(CDB, Link, std::nullopt, 0),
    TQ_FIELD(AUXL, Level, ControlRow::AuxVolume, LeftIndex),
    TQ_FIELD(AUXR, Level, ControlRow::AuxVolume, RightIndex),
    TQ_FIELD(AUXSwitchL, Switch, ControlRow::AuxSwitch, LeftIndex),
    TQ_FIELD(AUXSwitchR, Switch, ControlRow::AuxSwitch, RightIndex),
    TQ_FIELD(AUXB, Link, std::nullopt, 0),
    TQ_FIELD(WFrontL, Level, ControlRow::WaveVolume, LeftIndex),
    TQ_FIELD(WFrontR, Level, ControlRow::WaveVolume, RightIndex),
    TQ_FIELD(WFrontB, Link, std::nullopt, 0),
    TQ_FIELD(WCenter, Level, ControlRow::WaveCenterVolume, MonoIndex),
    TQ_FIELD(WRearL, Level, ControlRow::WaveSurroundVolume, LeftIndex),
    TQ_FIELD(WRearR, Level, ControlRow::WaveSurroundVolume, RightIndex),
    TQ_FIELD(WRearB, Link, std::nullopt, 0),
    TQ_FIELD(WLFE, Level, ControlRow::WaveLFEVolume, MonoIndex),
    TQ_FIELD(EffectDepth, Level, ControlRow::Depth3D, MonoIndex),
    TQ_FIELD(Enable3D, Switch, ControlRow::Switch3D, MonoIndex),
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

constexpr bool everyCardFieldHasItsControl()
{
    for (const SettingsField &row : SettingsFields)
        if (row.control.has_value() != (row.kind != FieldKind::Link))
            return false;
    return true;
}
static_assert(everyCardFieldHasItsControl(), "every field but the link flags has one of the twelve controls");
