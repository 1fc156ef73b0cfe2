#include "MemoryCard.h"

#include "CardInfoRoom.h"
#include "MixerAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

std::int32_t MemoryCard::findControl(std::int32_t card, const char *name, std::int32_t /*reserved*/)
{
    if (card != CardNumber)
        return -ENODEV;
    // An identifier is the position in the control table plus one.
    const auto found = std::find_if(MixerControlNames.begin(), MixerControlNames.end(), [name](const char *candidate) {
        return name && std::strcmp(candidate, name) == 0;
    });
    return found == MixerControlNames.end() ? -ENOENT : std::int32_t(found - MixerControlNames.begin()) + 1;
}

std::int32_t MemoryCard::getValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    const std::int32_t *const value = slot(card, id, index);
    return value ? *value : -ENOENT;
}

std::int32_t MemoryCard::setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    std::int32_t *const target = slot(card, id, index);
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
    if (card != CardNumber)
        return -ENODEV;
    TCardInfo filled{};
    copyIntoRoom(filled.Id, "Memory");
    copyIntoRoom(filled.Driver, "none");
    copyIntoRoom(filled.Name, "In-memory card");
    copyIntoRoom(filled.LongName, "In-memory card for benchmarks");
    copyIntoRoom(filled.MixerName, "none");
    *info = filled;
    return 0;
}

std::int32_t *MemoryCard::slot(std::int32_t card, std::int32_t id, std::int32_t index)
{
    if (card != CardNumber || id < 1 || id > ControlCount || index < 0)
        return nullptr;
    return &m_values[id - 1][std::min(index, std::int32_t{ChannelCount - 1})];
}
