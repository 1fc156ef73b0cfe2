// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/DecibelLevel.h"

#include <cstddef>
#include <optional>
#include <vector>

typedef struct _snd_ctl snd_ctl_t;
typedef struct _snd_ctl_elem_id snd_ctl_elem_id_t;

// The dB scales of one card's elements, as the card reports them in TLV data:
// each read from the card the first time it is asked for and kept while the
// card is open, so a slider's step converts without reading the card again.
// alsa-lib's conversion covers every kind of dB scale (DB_SCALE, DB_LINEAR,
// DB_MINMAX with or without mute, DB_RANGE of any of them).
class AlsaCardScales
{
public:
    // The level of the element at that position of the card's element table
    // at value, held to the element's range.
    DecibelLevel level(snd_ctl_t *handle, std::size_t position, const snd_ctl_elem_id_t *id, long value);

private:
    struct Scale {
        std::vector<unsigned int> tlv; // the dB item of the element's TLV; empty: none
        long minimum = 0;
        long maximum = 0;
    };
    static Scale read(snd_ctl_t *handle, const snd_ctl_elem_id_t *id);

    // By position; none where it has not been read yet.
    std::vector<std::optional<Scale>> m_scales;
};
