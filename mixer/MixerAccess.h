// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/MixerControls.h"

#include <cstdint>
#include <optional>

inline constexpr std::int32_t CardNumber = 0;
inline constexpr std::int32_t MonoIndex = 0;
inline constexpr std::int32_t LeftIndex = 0;
inline constexpr std::int32_t RightIndex = 1;
inline constexpr std::int32_t SwitchOffValue = 0;
inline constexpr std::int32_t SwitchOnValue = 1;

// What a switch reads as, from the 16-bit value that the panel takes of the
// driver's word: off or on, and none for anything else.
constexpr std::optional<bool> switchValue(std::int16_t value)
{
    if (value == SwitchOffValue)
        return false;
    if (value == SwitchOnValue)
        return true;
    return std::nullopt;
}

// The mixer controls' names, exactly as the driver names them.
inline constexpr const char *MasterSwitchControl = mixerControl(ControlRow::MasterSwitch).name;
inline constexpr const char *MasterVolumeControl = mixerControl(ControlRow::MasterVolume).name;
inline constexpr const char *CDSwitchControl = mixerControl(ControlRow::CDSwitch).name;
inline constexpr const char *CDVolumeControl = mixerControl(ControlRow::CDVolume).name;
inline constexpr const char *AuxSwitchControl = mixerControl(ControlRow::AuxSwitch).name;
inline constexpr const char *AuxVolumeControl = mixerControl(ControlRow::AuxVolume).name;
inline constexpr const char *WaveVolumeControl = mixerControl(ControlRow::WaveVolume).name;
inline constexpr const char *WaveCenterVolumeControl = mixerControl(ControlRow::WaveCenterVolume).name;
inline constexpr const char *WaveSurroundVolumeControl = mixerControl(ControlRow::WaveSurroundVolume).name;
inline constexpr const char *WaveLFEVolumeControl = mixerControl(ControlRow::WaveLFEVolume).name;
inline constexpr const char *Switch3DControl = mixerControl(ControlRow::Switch3D).name;
inline constexpr const char *Depth3DControl = mixerControl(ControlRow::Depth3D).name;

// Longest control name the driver accepts, without its NUL.
inline constexpr int MaxControlNameLength = 254;

// Each call looks the control up by name on card 0, then makes one read or one
// write: two driver calls per access, no identifier kept. A switch that reads
// neither off nor on, or whose read fails, ends the program with status 1 and
// one line that says which it was.
bool MixerGetSwitch(const char *name, std::int32_t index);
// A switch is one byte in the program: any non-zero byte switches it on.
void MixerSetSwitch(const char *name, std::int32_t index, std::uint8_t on);
std::int16_t MixerGetVolume(const char *name, std::int32_t index);
void MixerSetVolume(const char *name, std::int32_t index, std::int32_t value);

// What a write came to: the card took the value and keeps it; it took it but
// cannot keep it beyond this run (a simulated card that cannot save it); or it
// refused it.
enum class WriteOutcome { Kept, NotKept, Refused };

// The same accesses, also telling whether the driver took them, with the same
// two driver calls: a read that the driver failed gives none (a switch that
// reads neither off nor on still ends the program), a write tells its outcome.
// The driver has said why.
std::optional<std::int16_t> MixerReadVolume(const char *name, std::int32_t index);
std::optional<bool> MixerReadSwitch(const char *name, std::int32_t index);
WriteOutcome MixerWriteSwitch(const char *name, std::int32_t index, std::uint8_t on);
WriteOutcome MixerWriteVolume(const char *name, std::int32_t index, std::int32_t value);
