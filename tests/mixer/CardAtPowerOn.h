// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/MixerAccess.h"

#include <cstdint>

struct ControlValue {
    const char *name;
    std::int32_t index;
    std::int32_t value;
};

// Every value the panel reads, as the card comes up: the simulated card at
// power-on and the test plugin's card when it is opened.
inline constexpr ControlValue PowerOn[] = {
    {MasterSwitchControl, 0, 1},        {MasterSwitchControl, 1, 1},   {MasterVolumeControl, 0, 20},
    {MasterVolumeControl, 1, 20},       {CDSwitchControl, 0, 1},       {CDSwitchControl, 1, 1},
    {CDVolumeControl, 0, 20},           {CDVolumeControl, 1, 20},      {AuxSwitchControl, 0, 1},
    {AuxSwitchControl, 1, 1},           {AuxVolumeControl, 0, 20},     {AuxVolumeControl, 1, 20},
    {WaveVolumeControl, 0, 100},        {WaveVolumeControl, 1, 100},   {WaveCenterVolumeControl, 0, 100},
    {WaveSurroundVolumeControl, 0, 100}, {WaveSurroundVolumeControl, 1, 100}, {WaveLFEVolumeControl, 0, 100},
    {Switch3DControl, 0, 0},            {Depth3DControl, 0, 0},
};
