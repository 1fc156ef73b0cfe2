// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/SettingsFields.h"

#include <array>
#include <cstddef>

// Which component of the window shows each record field, by its object name in
// the window definition.
struct FieldComponent {
    Field field;
    const char *component; // a slider for a level, a check box for a switch or a link
    const char *edit; // the slider's edit; nullptr where it has none, and for boxes
};

// One row per field, in record order.
inline constexpr std::array<FieldComponent, FieldCount> FieldComponents{{
    {Field::MasterL, "TrackBarMasterL", "EditMasterL"},
    {Field::MasterR, "TrackBarMasterR", "EditMasterR"},
    {Field::MasterSwitchL, "CheckBoxMasterL", nullptr},
    {Field::MasterSwitchR, "CheckBoxMasterR", nullptr},
    {Field::MasterB, "CheckBoxMasterB", nullptr},
    {Field::CDL, "TrackBarCDL", "EditCDL"},
    {Field::CDR, "TrackBarCDR", "EditCDR"},
    {Field::CDSwitchL, "CheckBoxCDL", nullptr},
    {Field::CDSwitchR, "CheckBoxCDR", nullptr},
    {Field::CDB, "CheckBoxCDB", nullptr},
    {Field::AUXL, "TrackBarAUXL", "EditAUXL"},
    {Field::AUXR, "TrackBarAUXR", "EditAUXR"},
    {Field::AUXSwitchL, "CheckBoxAUXL", nullptr},
    {Field::AUXSwitchR, "CheckBoxAUXR", nullptr},
    {Field::AUXB, "CheckBoxAUXB", nullptr},
    {Field::WFrontL, "TrackBarWFrontL", "EditWFrontL"},
    {Field::WFrontR, "TrackBarWFrontR", "EditWFrontR"},
    {Field::WFrontB, "CheckBoxWFrontB", nullptr},
    {Field::WCenter, "TrackBarWCenter", "EditWCenter"},
    {Field::WRearL, "TrackBarWRearL", "EditWRearL"},
    {Field::WRearR, "TrackBarWRearR", "EditWRearR"},
    {Field::WRearB, "CheckBoxWRearB", nullptr},
    {Field::WLFE, "TrackBarWLFE", "EditWLFE"},
    {Field::EffectDepth, "TrackBarEffectDepth", nullptr},
    {Field::Enable3D, "CheckBoxEnable3D", nullptr},
}};

constexpr bool componentsAreInRecordOrder()
{
    for (std::size_t i = 0; i < FieldComponents.size(); ++i) {
        const FieldComponent &row = FieldComponents[i];
        if (static_cast<std::size_t>(row.field) != i)
            return false;
        // Only a slider can have an edit.
        if (row.edit && SettingsFields[i].kind != FieldKind::Level)
            return false;
    }
    return true;
}
static_assert(componentsAreInRecordOrder(), "one component row per record field, in record order");
