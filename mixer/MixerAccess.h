#pragma once

#include <array>
#include <cstdint>

inline constexpr std::int32_t CardNumber = 0;
inline constexpr std::int32_t MonoIndex = 0;
inline constexpr std::int32_t LeftIndex = 0;
inline constexpr std::int32_t RightIndex = 1;
inline constexpr std::int32_t SwitchOffValue = 0;
inline constexpr std::int32_t SwitchOnValue = 1;

// The mixer controls of the card, named exactly as the driver names them.
inline constexpr const char *MasterSwitchControl = "Master Playback Switch";
inline constexpr const char *MasterVolumeControl = "Master Playback Volume";
inline constexpr const char *CDSwitchControl = "CD Playback Switch";
inline constexpr const char *CDVolumeControl = "CD Playback Volume";
inline constexpr const char *AuxSwitchControl = "Aux Playback Switch";
inline constexpr const char *AuxVolumeControl = "Aux Playback Volume";
inline constexpr const char *WaveVolumeControl = "Wave Playback Volume";
inline constexpr const char *WaveCenterVolumeControl = "Wave Center Playback Volume";
inline constexpr const char *WaveSurroundVolumeControl = "Wave Surround Playback Volume";
inline constexpr const char *WaveLFEVolumeControl = "Wave LFE Playback Volume";
inline constexpr const char *Switch3DControl = "3D Control - Switch";
inline constexpr const char *Depth3DControl = "3D Control Sigmatel - Depth";

// All twelve, in the order of the card's control table.
inline constexpr std::array<const char *, 12> MixerControlNames{
    MasterSwitchControl, MasterVolumeControl,     CDSwitchControl,           CDVolumeControl,
    AuxSwitchControl,    AuxVolumeControl,        WaveVolumeControl,         WaveCenterVolumeControl,
    WaveSurroundVolumeControl, WaveLFEVolumeControl, Switch3DControl,        Depth3DControl,
};

// Longest control name the driver accepts, without its NUL.
inline constexpr int MaxControlNameLength = 254;

// Each call looks the control up by name on card 0, then makes one read or one
// write: two driver calls per access, no identifier kept.
bool MixerGetSwitch(const char *name, std::int32_t index);
void MixerSetSwitch(const char *name, std::int32_t index, bool on);
std::int16_t MixerGetVolume(const char *name, std::int32_t index);
void MixerSetVolume(const char *name, std::int32_t index, std::int32_t value);
