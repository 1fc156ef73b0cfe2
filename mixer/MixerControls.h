// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The twelve mixer controls of the SB Live! 5.1 that the panel works with, in
// the order of the card's control table.
enum class ControlRow : std::uint8_t {
    MasterSwitch,
    MasterVolume,
    CDSwitch,
    CDVolume,
    AuxSwitch,
    AuxVolume,
    WaveVolume,
    WaveCenterVolume,
    WaveSurroundVolume,
    WaveLFEVolume,
    Switch3D,
    Depth3D,
};

enum class ControlKind : std::uint8_t { Switch, Volume };

struct MixerControl {
    ControlRow row;
    const char *name; // exactly as the driver names it
    ControlKind kind;
    int channels; // the value indices the panel uses: 0 .. channels - 1
    std::int32_t minimum;
    std::int32_t maximum;
};

// Every control once, with the real card's ranges. The switches of Master, CD
// and Aux have a left and a right value here, as the panel sees them.
inline constexpr std::array<MixerControl, 12> MixerControls{{
    {ControlRow::MasterSwitch, "Master Playback Switch", ControlKind::Switch, 2, 0, 1},
    {ControlRow::MasterVolume, "Master Playback Volume", ControlKind::Volume, 2, 0, 31},
    {ControlRow::CDSwitch, "CD Playback Switch", ControlKind::Switch, 2, 0, 1},
    {ControlRow::CDVolume, "CD Playback Volume", ControlKind::Volume, 2, 0, 31},
    {ControlRow::AuxSwitch, "Aux Playback Switch", ControlKind::Switch, 2, 0, 1},
    {ControlRow::AuxVolume, "Aux Playback Volume", ControlKind::Volume, 2, 0, 31},
    {ControlRow::WaveVolume, "Wave Playback Volume", ControlKind::Volume, 2, 0, 100},
    {ControlRow::WaveCenterVolume, "Wave Center Playback Volume", ControlKind::Volume, 1, 0, 100},
    {ControlRow::WaveSurroundVolume, "Wave Surround Playback Volume", ControlKind::Volume, 2, 0, 100},
    {ControlRow::WaveLFEVolume, "Wave LFE Playback Volume", ControlKind::Volume, 1, 0, 100},
    {ControlRow::Switch3D, "3D Control - Switch", ControlKind::Switch, 1, 0, 1},
    {ControlRow::Depth3D, "3D Control Sigmatel - Depth", ControlKind::Volume, 1, 0, 3},
}};

// The most value indices of any control.
inline constexpr int MaxControlChannels = 2;

constexpr const MixerControl &mixerControl(ControlRow row)
{
    return MixerControls[std::size_t(row)];
}

// The identifier of a control on the cards that the panel brings along (the
// simulated card, and the cards in memory of the tests and benchmarks): its row
// in the table plus one, so that no control is 0 and every negative number is
// left to the error codes.
constexpr std::int32_t controlId(ControlRow row)
{
    return std::int32_t(row) + 1;
}

// The control that such an identifier names; nullptr for any other number.
constexpr const MixerControl *controlWithId(std::int32_t id)
{
    return id >= 1 && id <= std::int32_t(MixerControls.size()) ? &MixerControls[std::size_t(id - 1)] : nullptr;
}

// The control of that name, exactly as the driver names it; nullptr for any other name.
constexpr const MixerControl *mixerControlNamed(std::string_view name)
{
    for (const MixerControl &control : MixerControls)
        if (name == control.name)
            return &control;
    return nullptr;
}

// Each row sits at its own position, so mixerControl needs no search and an
// identifier names its row.
static_assert([] {
    for (std::size_t position = 0; position < MixerControls.size(); ++position) {
        const MixerControl &control = MixerControls[position];
        if (std::size_t(control.row) != position || control.channels < 1 || control.channels > MaxControlChannels
            || control.minimum > control.maximum)
            return false;
    }
    for (const MixerControl &control : MixerControls)
        if (controlWithId(controlId(control.row)) != &control)
            return false;
    return true;
}());
