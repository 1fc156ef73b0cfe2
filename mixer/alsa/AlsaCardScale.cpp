// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaCardScale.h"

#include "mixer/alsa/AlsaCard.h"
#include "mixer/alsa/AlsaErrorCapture.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace
{
// Room for any TLV a driver gives a mixer element; what amixer reads into too.
constexpr std::size_t TlvRoom = 4096 / sizeof(unsigned int);

struct FreeInfo {
    void operator()(snd_ctl_elem_info_t *info) const { snd_ctl_elem_info_free(info); }
};
}

DecibelLevel AlsaCardScales::level(snd_ctl_t *handle, std::size_t position, const snd_ctl_elem_id_t *id, long value)
{
    // Grows only as far as the position asked for. Positions skipped on the way stay without a
    // value, which means not read yet, unlike a scale with an empty tlv.
    if (position >= m_scales.size())
        m_scales.resize(position + 1);
    std::optional<Scale> &scale = m_scales[position];
    // A failed read is stored too, as a scale with an empty tlv, so the card is asked only once
    // per position until the scales are dropped.
    if (!scale)
        scale = read(handle, id);
    if (scale->tlv.empty())
        return DecibelLevel::noScale();
    long gain = 0;
    const long held = std::clamp(value, scale->minimum, scale->maximum);
    if (snd_tlv_convert_to_dB(scale->tlv.data(), scale->minimum, scale->maximum, held, &gain) < 0)
        return DecibelLevel::noScale();
    // The mute gain is a marker, not a real level, so it must not be passed on as a number. Other
    // gains are in hundredths of a decibel: -1050 is -10.50 dB.
    return gain == SND_CTL_TLV_DB_GAIN_MUTE ? DecibelLevel::muted() : DecibelLevel::gain(std::int32_t(gain));
}

AlsaCardScales::Scale AlsaCardScales::read(snd_ctl_t *handle, const snd_ctl_elem_id_t *id)
{
    // A scale that does not read is no scale; nothing to say about it.
    const AlsaErrorCapture quiet;
    Scale scale;
    snd_ctl_elem_info_t *allocated = nullptr;
    if (snd_ctl_elem_info_malloc(&allocated) < 0)
        return scale;
    const std::unique_ptr<snd_ctl_elem_info_t, FreeInfo> info(allocated);
    snd_ctl_elem_info_set_id(info.get(), id);
    if (snd_ctl_elem_info(handle, info.get()) < 0 || snd_ctl_elem_info_get_type(info.get()) != SND_CTL_ELEM_TYPE_INTEGER
        || !snd_ctl_elem_info_is_tlv_readable(info.get()))
        return scale;
    scale.minimum = snd_ctl_elem_info_get_min(info.get());
    // Keeps the range in order for std::clamp in level.
    scale.maximum = std::max(scale.minimum, snd_ctl_elem_info_get_max(info.get()));

    std::array<unsigned int, TlvRoom> tlv{};
    if (snd_ctl_elem_tlv_read(handle, id, tlv.data(), sizeof tlv) < 0)
        return scale;
    unsigned int *decibels = nullptr;
    const int bytes = snd_tlv_parse_dB_info(tlv.data(), sizeof tlv, &decibels);
    if (bytes <= 0 || !decibels)
        return scale;
    // decibels points into the local array, so the words are copied out before it goes. The length
    // is in bytes: 16 bytes are 4 words.
    scale.tlv.assign(decibels, decibels + std::size_t(bytes) / sizeof(unsigned int));
    return scale;
}

DecibelLevel AlsaCard::level(const char *name, std::int32_t value) const
{
    const std::int32_t id = find(name);
    // This call comes before m_scales is used, since it drops scales of an older listing.
    // Identifiers start at 1 and positions at 0, so id 5 uses position 4; the subtraction is
    // reached only when an element was found.
    const snd_ctl_elem_id_t *const elementId = element(id);
    return elementId ? m_scales.level(m_handle.get(), std::size_t(id) - 1, elementId, value) : DecibelLevel::noScale();
}
