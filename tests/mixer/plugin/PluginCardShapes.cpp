// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/mixer/plugin/PluginCardShapes.h"

#include "tests/mixer/plugin/PluginCardScales.h"

#include <algorithm>

namespace
{
// Builds the element lists that describe the test cards. Each shape is a function returning a
// fixed table, and testCardShape() picks one by name and then takes out the elements the caller
// does not want. volume() and toggle() fill in the fields that ordinary mixer rows share. The
// order of the rows is part of a shape: PluginCardValues keeps an element's values under its
// position in the list, so inserting or moving a row renumbers the ones behind it.
constexpr snd_ctl_elem_iface_t Card = SND_CTL_ELEM_IFACE_CARD;
constexpr snd_ctl_elem_iface_t Mixer = SND_CTL_ELEM_IFACE_MIXER;

// An integer element ranging from 0 to maximum. powerOn is one raw value that PluginCardValues
// gives to every channel, and count must stay within MaxPluginElementCount, the room it has per
// element.
PluginElement volume(const char *name, unsigned int count, long maximum, long powerOn, OutOfRange outOfRange, unsigned int index = 0)
{
    return {Mixer, name, index, false, count, 0, maximum, powerOn, outOfRange};
}

// A switch is a range of 0 to 1, so the out-of-range rules apply to it as well: under Mask a
// written 2 becomes 2 & 1 = 0, off, and a 3 becomes on.
PluginElement toggle(const char *name, unsigned int count, bool powerOn, OutOfRange outOfRange)
{
    return {Mixer, name, 0, true, count, 0, 1, powerOn ? 1 : 0, outOfRange};
}

// Three elements share the name "Master Playback Volume": one on the card interface, one mixer
// element of index 1 and one of index 0. The two decoys stand before the real one and hold 5 and 7
// where it holds 20, so a lookup that ignores interface or index finds the wrong element and shows
// a wrong value.
std::vector<PluginElement> contractShape()
{
    constexpr OutOfRange Refuse = OutOfRange::Refuse;
    return {
        {Card, "Master Playback Volume", 0, false, 1, 0, 5, 5, Refuse},
        toggle("Tone Control - Switch", 1, false, Refuse),
        volume("Master Playback Volume", 2, 31, 7, Refuse, 1),
        volume("Wave LFE Playback Volume", 1, 100, 100, Refuse),
        volume("3D Control Sigmatel - Depth", 1, 3, 0, Refuse),
        toggle("Master Playback Switch", 1, true, Refuse),
        volume("Master Playback Volume", 2, 31, 20, Refuse),
        toggle("CD Playback Switch", 1, true, Refuse),
        volume("CD Playback Volume", 2, 31, 20, Refuse),
        toggle("Aux Playback Switch", 1, true, Refuse),
        volume("Aux Playback Volume", 2, 31, 20, Refuse),
        volume("Wave Playback Volume", 2, 100, 100, Refuse),
        volume("Wave Center Playback Volume", 1, 100, 100, Refuse),
        volume("Wave Surround Playback Volume", 2, 100, 100, Refuse),
        toggle("3D Control - Switch", 1, false, Refuse),
    };
}

// The DSP's controls come first, as the driver creates them before the codec's.
// The codec's registers come up muted, CD and Aux at their reset attenuation;
// the driver opens the front wave outputs fully and leaves the rest at 0.
std::vector<PluginElement> liveShape(bool stereoSwitches)
{
    // The two rules give different results for the same mistake: 140 written to a DSP volume is
    // held at 100, while 40 written to a codec volume becomes 40 & 31 = 8. Masking needs a maximum
    // whose bits are all ones, as the codec rows' 1, 3, 15 and 31 are; with 100 it would spoil
    // values inside the range, since 3 & 100 is 0.
    constexpr OutOfRange Dsp = OutOfRange::Clamp;
    constexpr OutOfRange Ac97 = OutOfRange::Mask;
    // This concerns the CD and Aux switches alone; the other switches of this shape hold one value
    // for both sides.
    const unsigned int inputSwitches = stereoSwitches ? 2 : 1;
    // The two "EMU10K1 PCM Volume" rows differ in nothing but their index, which is what keeps
    // them apart in a lookup and in the state file. Aux lists its switch before its volume, unlike
    // Line, CD and Mic, so a reader cannot count on the volume coming first.
    return {
        volume("Wave Playback Volume", 2, 100, 100, Dsp),
        volume("Synth Playback Volume", 2, 100, 100, Dsp),
        volume("Wave Capture Volume", 2, 100, 0, Dsp),
        volume("Synth Capture Volume", 2, 100, 0, Dsp),
        volume("Wave Surround Playback Volume", 2, 100, 0, Dsp),
        volume("Wave Center Playback Volume", 1, 100, 0, Dsp),
        volume("Wave LFE Playback Volume", 1, 100, 0, Dsp),
        volume("Surround Playback Volume", 2, 100, 100, Dsp),
        volume("Center Playback Volume", 1, 100, 100, Dsp),
        volume("LFE Playback Volume", 1, 100, 100, Dsp),
        toggle("Tone Control - Switch", 1, false, Dsp),
        volume("Tone Control - Bass", 2, 40, 20, Dsp),
        volume("Tone Control - Treble", 2, 40, 20, Dsp),
        volume("Headphone Playback Volume", 2, 100, 100, Dsp),
        volume("EMU10K1 PCM Volume", 3, 65535, 65535, Dsp),
        volume("EMU10K1 PCM Volume", 3, 65535, 65535, Dsp, 1),
        volume("Master Playback Volume", 2, 31, 31, Ac97),
        toggle("Master Playback Switch", 1, false, Ac97),
        volume("Master Mono Playback Volume", 1, 31, 31, Ac97),
        toggle("Master Mono Playback Switch", 1, false, Ac97),
        toggle("3D Control - Switch", 1, false, Ac97),
        volume("3D Control Sigmatel - Depth", 1, 3, 0, Ac97),
        volume("Line Playback Volume", 2, 31, 23, Ac97),
        toggle("Line Playback Switch", 1, false, Ac97),
        volume("CD Playback Volume", 2, 31, 23, Ac97),
        toggle("CD Playback Switch", inputSwitches, false, Ac97),
        volume("Mic Playback Volume", 1, 31, 23, Ac97),
        toggle("Mic Playback Switch", 1, false, Ac97),
        toggle("Mic Boost (+20dB)", 1, false, Ac97),
        toggle("Aux Playback Switch", inputSwitches, false, Ac97),
        volume("Aux Playback Volume", 2, 31, 23, Ac97),
        volume("Capture Volume", 2, 15, 0, Ac97),
        toggle("Capture Switch", 1, false, Ac97),
    };
}

// A card that has Master and Headphone controls but none of the Wave, CD, Aux, tone or 3D ones.
// Its Master volume holds a single value where the other shapes have two, and starts at 64 of 87.
// Surround, Center and LFE have a volume without a switch.
std::vector<PluginElement> onboardShape()
{
    constexpr OutOfRange Amp = OutOfRange::Clamp;
    return {
        volume("Front Playback Volume", 2, 87, 87, Amp),
        toggle("Front Playback Switch", 2, true, Amp),
        volume("Surround Playback Volume", 2, 87, 87, Amp),
        volume("Center Playback Volume", 1, 87, 87, Amp),
        volume("LFE Playback Volume", 1, 87, 87, Amp),
        volume("Headphone Playback Volume", 2, 87, 87, Amp),
        toggle("Headphone Playback Switch", 2, true, Amp),
        volume("Mic Playback Volume", 2, 31, 0, Amp),
        toggle("Mic Playback Switch", 2, false, Amp),
        volume("Capture Volume", 2, 63, 39, Amp),
        toggle("Capture Switch", 2, true, Amp),
        volume("Master Playback Volume", 1, 87, 64, Amp),
        toggle("Master Playback Switch", 1, true, Amp),
        volume("PCM Playback Volume", 2, 255, 255, Amp),
    };
}
}

// The shape's name must match exactly; a name that matches none gives an empty list.
// stereoSwitches has an effect on "live" only.
std::vector<PluginElement> testCardShape(const std::string &shape, bool stereoSwitches, const std::vector<std::string> &without)
{
    std::vector<PluginElement> elements = shape == "contract" ? contractShape()
        : shape == "live"                                   ? liveShape(stereoSwitches)
        : shape == "onboard"                                ? onboardShape()
        : shape == "scales"                                 ? scalesShape()
                                                            : std::vector<PluginElement>{};
    // Names are compared without interface or index, so leaving out "Master Playback Volume" on
    // "contract" removes all three elements of that name. The rest keep their order but move up,
    // so positions are valid only for the filtered list.
    std::erase_if(elements, [&without](const PluginElement &element) {
        return std::find(without.begin(), without.end(), element.name) != without.end();
    });
    return elements;
}
