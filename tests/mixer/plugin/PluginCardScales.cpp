// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/mixer/plugin/PluginCardScales.h"

#include "mixer/ControlScales.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace
{
// Builds the TLV words that the card hands out, one entry per element in the elements' own order,
// with an empty entry for an element without TLV. Small builders make single scales and nest them
// into ranges and containers. One static table gives the scales shape both its elements and,
// looked up by name, their TLVs; the contract and live shapes take theirs from the mixer's own
// scales instead.
constexpr unsigned int TlvItemBytes = 2 * sizeof(unsigned int);

PluginTlv dbScale(std::int32_t minimum, std::int32_t step, bool mute)
{
    // The last word packs two things: the step in the low 16 bits and the mute flag in bit 16. A
    // step of 300 with mute gives 300 + 65536 = 65836.
    return {SND_CTL_TLVT_DB_SCALE, TlvItemBytes, unsigned(minimum), (unsigned(step) & 0xffff) | (mute ? 0x10000u : 0u)};
}

PluginTlv item(unsigned int type, std::int32_t minimum, std::int32_t maximum)
{
    return {type, TlvItemBytes, unsigned(minimum), unsigned(maximum)};
}

// A container of items, or a DB_RANGE of parts: the type, the length, the contents.
PluginTlv around(unsigned int type, const PluginTlv &contents)
{
    // The length is in bytes and leaves out the two header words: one dB scale of four words gives
    // 16.
    PluginTlv tlv{type, unsigned(contents.size() * sizeof(unsigned int))};
    tlv.insert(tlv.end(), contents.begin(), contents.end());
    return tlv;
}

// One part of a DB_RANGE: the values it covers, then its scale.
PluginTlv part(long minimum, long maximum, const PluginTlv &scale)
{
    // A part's scale counts from the part's own minimum: in the part from 10 to 31, value 31 is 21
    // steps up, so -3000 + 21 * 150 = 150, which is +1.5 dB.
    PluginTlv tlv{unsigned(minimum), unsigned(maximum)};
    tlv.insert(tlv.end(), scale.begin(), scale.end());
    return tlv;
}

PluginTlv concatenated(PluginTlv first, const PluginTlv &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct ScaledElement {
    const char *name;
    unsigned int count;
    long maximum;
    PluginTlv tlv;
};

// The range: silence at 0, -57 dB to -33 dB in 3 dB steps up to 9, then -30 dB
// to +1.5 dB in 1.5 dB steps.
const std::vector<ScaledElement> &scaledElements()
{
    static const std::vector<ScaledElement> elements{
        {"Container Playback Volume", 1, 10, around(SND_CTL_TLVT_CONTAINER, dbScale(-1000, 100, false))},
        {"Linear Playback Volume", 1, 100, item(SND_CTL_TLVT_DB_LINEAR, SND_CTL_TLV_DB_GAIN_MUTE, 0)},
        {"MinMax Playback Volume", 1, 31, item(SND_CTL_TLVT_DB_MINMAX, -3100, 0)},
        {"MinMax Mute Playback Volume", 1, 31, item(SND_CTL_TLVT_DB_MINMAX_MUTE, -3100, 0)},
        {"Range Playback Volume", 2, 31,
         around(SND_CTL_TLVT_DB_RANGE, concatenated(part(0, 9, dbScale(-6000, 300, true)), part(10, 31, dbScale(-3000, 150, false))))},
        {"Plain Playback Volume", 2, 31, {}},
        {"Channel Map Playback Volume", 2, 31, {SND_CTL_TLVT_CHMAP_FIXED, TlvItemBytes, SND_CHMAP_FL, SND_CHMAP_FR}},
    };
    return elements;
}

PluginTlv sbLiveTlv(const PluginElement &element)
{
    const MixerControl *const control = mixerControlNamed(element.name);
    // The name alone is not enough: an element of the same name on another interface or with
    // another index gets no scale.
    if (!control || element.interface != SND_CTL_ELEM_IFACE_MIXER || element.index != 0)
        return {};
    const std::optional<StepScale> &scale = sbLiveScale(control->row);
    return scale ? dbScale(scale->minimum, scale->step, scale->muteAtMinimum) : PluginTlv{};
}
}

std::vector<PluginElement> scalesShape()
{
    std::vector<PluginElement> elements;
    for (const ScaledElement &scaled : scaledElements())
        elements.push_back({SND_CTL_ELEM_IFACE_MIXER, scaled.name, 0, false, scaled.count, 0, scaled.maximum, 0, OutOfRange::Clamp});
    return elements;
}

std::vector<PluginTlv> testCardScales(const std::string &shape, const std::vector<PluginElement> &elements,
                                    const std::vector<std::string> &unscaled)
{
    std::vector<PluginTlv> scales;
    for (const PluginElement &element : elements) {
        PluginTlv tlv;
        if (shape == "contract" || shape == "live") {
            tlv = sbLiveTlv(element);
        } else if (shape == "scales") {
            const auto &all = scaledElements();
            const auto found = std::find_if(all.begin(), all.end(), [&element](const ScaledElement &scaled) { return element.name == scaled.name; });
            if (found != all.end())
                tlv = found->tlv;
        }
        // An unscaled element has its TLV emptied but keeps its place, because the card looks
        // scales up by element number and a skipped entry would shift those after it.
        if (std::find(unscaled.begin(), unscaled.end(), element.name) != unscaled.end())
            tlv.clear();
        scales.push_back(std::move(tlv));
    }
    return scales;
}
