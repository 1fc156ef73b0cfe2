// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/MemoryCard.h"

#include "mixer/CardInfoRoom.h"
#include "mixer/ControlScales.h"

#include <algorithm>
#include <cerrno>

namespace
{
// The number of the one card there is.
constexpr std::int32_t MemoryCardNumber = 0;
}

MemoryCard::MemoryCard(Scales scales)
    : m_scales(scales)
{
}

// Row 0 gives identifier 1, so a found control is always above zero and can't be mistaken for a
// negative error code. slot() takes the one off again.
std::int32_t MemoryCard::findControl(std::int32_t card, const char *name, std::int32_t /*reserved*/)
{
    if (card != MemoryCardNumber)
        return -ENODEV;
    // An identifier is the position in the control table plus one.
    const MixerControl *const control = name ? mixerControlNamed(name) : nullptr;
    return control ? std::int32_t(control->row) + 1 : -ENOENT;
}

std::int32_t MemoryCard::getValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    const std::int32_t *const value = slot(card, id, index);
    // Set on success as well, so a good access clears an earlier failure. The flag is what tells a
    // failed read from a stored value that happens to equal -ENOENT, since setValue stores any
    // number as it is.
    m_lastAccessFailed = !value;
    return value ? *value : -ENOENT;
}

std::int32_t MemoryCard::setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    std::int32_t *const target = slot(card, id, index);
    m_lastAccessFailed = !target;
    if (!target)
        return -ENOENT;
    *target = value;
    return 0;
}

std::int32_t MemoryCard::version()
{
    return 102;
}

std::int32_t MemoryCard::cardCount()
{
    return 1;
}

std::int32_t MemoryCard::cardInfo(std::int32_t card, TCardInfo *info)
{
    if (card != MemoryCardNumber)
        return -ENODEV;
    // Filled aside and copied whole at the end: a wrong card number leaves the caller's record
    // untouched, and fields not set here arrive as zero.
    TCardInfo filled{};
    copyIntoRoom(filled.Id, "Memory");
    copyIntoRoom(filled.Driver, "none");
    copyIntoRoom(filled.Name, "In-memory card");
    copyIntoRoom(filled.LongName, "In-memory card for benchmarks");
    copyIntoRoom(filled.MixerName, "none");
    *info = filled;
    return 0;
}

DecibelLevel MemoryCard::levelInDecibels(std::int32_t card, const char *name, std::int32_t value)
{
    const MixerControl *const control = m_scales == Scales::SBLive && card == MemoryCardNumber && name ? mixerControlNamed(name) : nullptr;
    // There are two ways to have no scale: a null pointer when the card, name or Scales choice
    // rules it out, and an empty optional when the control's row has none. Both must be tested
    // before the double dereference below.
    const std::optional<StepScale> *const scale = control ? &sbLiveScale(control->row) : nullptr;
    return scale && *scale ? levelOnStepScale(**scale, *control, value) : DecibelLevel::noScale();
}

std::int32_t *MemoryCard::slot(std::int32_t card, std::int32_t id, std::int32_t index)
{
    // Identifiers run from 1 to the table's size: with twelve controls, 12 reaches position 11,
    // while 0 and 13 are refused. A negative index is refused here because the min() below only
    // limits it from above.
    if (card != MemoryCardNumber || id < 1 || id > std::int32_t(MixerControls.size()) || index < 0)
        return nullptr;
    const std::size_t position = std::size_t(id) - 1;
    // An index beyond the control's value indices addresses its last one.
    return &m_values[position][std::min(index, std::int32_t(MixerControls[position].channels - 1))];
}
