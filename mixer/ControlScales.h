// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/DecibelLevel.h"
#include "mixer/MixerControls.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// A dB scale of even steps, as ALSA's DB_SCALE gives it: the gain at the
// control's minimum and the step per value, in hundredths of a dB; with
// muteAtMinimum the minimum itself is silence and the steps count from it.
struct StepScale {
    std::int32_t minimum;
    std::int32_t step;
    bool muteAtMinimum;
};

struct ControlScale {
    ControlRow row;
    std::optional<StepScale> scale; // none: the card reports no dB scale
};

// The scales that Linux's drivers give a real SB Live! 5.1, one row per
// control in the control table's order: the codec's Master (-46.5 dB to 0 dB)
// and its CD and Aux inputs (-34.5 dB to +12 dB), the DSP's four wave outputs
// (-40 dB with mute at 0, then -39.6 dB to 0 dB in 0.4 dB steps). Switches and
// the 3D depth have none.
inline constexpr std::array<ControlScale, MixerControls.size()> SBLiveScales{{
    {ControlRow::MasterSwitch, std::nullopt},
    {ControlRow::MasterVolume, StepScale{-4650, 150, false}},
    {ControlRow::CDSwitch, std::nullopt},
    {ControlRow::CDVolume, StepScale{-3450, 150, false}},
    {ControlRow::AuxSwitch, std::nullopt},
    {ControlRow::AuxVolume, StepScale{-3450, 150, false}},
    {ControlRow::WaveVolume, StepScale{-4000, 40, true}},
    {ControlRow::WaveCenterVolume, StepScale{-4000, 40, true}},
    {ControlRow::WaveSurroundVolume, StepScale{-4000, 40, true}},
    {ControlRow::WaveLFEVolume, StepScale{-4000, 40, true}},
    {ControlRow::Switch3D, std::nullopt},
    {ControlRow::Depth3D, std::nullopt},
}};

constexpr const std::optional<StepScale> &sbLiveScale(ControlRow row)
{
    return SBLiveScales[std::size_t(row)].scale;
}

// The level of a control at value on its scale; the value is held to the
// control's range first, as the card holds a write.
constexpr DecibelLevel levelOnStepScale(const StepScale &scale, const MixerControl &control, std::int32_t value)
{
    const std::int32_t held = std::clamp(value, control.minimum, control.maximum);
    if (scale.muteAtMinimum && held == control.minimum)
        return DecibelLevel::muted();
    return DecibelLevel::gain(scale.minimum + (held - control.minimum) * scale.step);
}

// Each row sits at its control's position, and only volumes have a scale.
static_assert([] {
    for (std::size_t position = 0; position < SBLiveScales.size(); ++position) {
        const ControlScale &row = SBLiveScales[position];
        if (std::size_t(row.row) != position || (row.scale && MixerControls[position].kind != ControlKind::Volume))
            return false;
    }
    return true;
}());
