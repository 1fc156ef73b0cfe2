// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <alsa/asoundlib.h>

#include <string>
#include <vector>

// What an element does with a written value outside its range.
enum class OutOfRange {
    Refuse, // -EINVAL, so a backend that does not clamp is caught at once
    Mask,   // value & maximum, reported as success, as the AC'97 codec's registers do
    Clamp,  // held to the range, as the SB Live!'s DSP controls are
};

struct PluginElement {
    snd_ctl_elem_iface_t interface;
    std::string name;
    unsigned int index;
    bool isBoolean;
    unsigned int count;
    long minimum;
    long maximum;
    long powerOn;
    OutOfRange outOfRange;
};

// The most values of any element.
inline constexpr unsigned int MaxPluginElementCount = 4;

// The elements of a card shape, in the order the card lists them:
// "contract": an SB Live! 5.1 whose values equal the simulated card's at
//     power-on, with a card element and an index-1 element of the panel's
//     names; it refuses writes outside a range.
// "live": the SB Live! 5.1 with a SigmaTel STAC9721/23 as the Linux driver
//     shows it at power-on, its AC'97 controls masking and its DSP controls
//     clamping; stereoSwitches gives CD and Aux a switch per side.
// "onboard": onboard audio of the HDA-Intel driver.
// "scales": one element of each kind of dB scale (PluginCardScales).
// Elements named in without are left out. An empty list: no such shape.
std::vector<PluginElement> testCardShape(const std::string &shape, bool stereoSwitches, const std::vector<std::string> &without);
