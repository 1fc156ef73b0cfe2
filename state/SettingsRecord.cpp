// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/SettingsRecord.h"

#include <QtEndian>

namespace
{
// Copies single fields in and out of the packed record: fieldRow gives a field's byte offset,
// fieldBytes turns it into an address, and the accessors read or write there bytewise. The level
// accessors touch two bytes and the flag ones a single byte, so the field passed must be of that
// kind.
std::byte *fieldBytes(TMixerSettings &settings, Field field)
{
    return reinterpret_cast<std::byte *>(&settings) + fieldRow(field).offset;
}

const std::byte *fieldBytes(const TMixerSettings &settings, Field field)
{
    return reinterpret_cast<const std::byte *>(&settings) + fieldRow(field).offset;
}
}

std::int16_t levelOf(const TMixerSettings &settings, Field field)
{
    return qFromLittleEndian<std::int16_t>(fieldBytes(settings, field));
}

void setLevel(TMixerSettings &settings, Field field, std::int16_t value)
{
    qToLittleEndian(value, fieldBytes(settings, field));
}

bool flagOf(const TMixerSettings &settings, Field field)
{
    return flagByteOf(settings, field) != 0;
}

std::uint8_t flagByteOf(const TMixerSettings &settings, Field field)
{
    return std::to_integer<std::uint8_t>(*fieldBytes(settings, field));
}

void setFlag(TMixerSettings &settings, Field field, bool value)
{
    *fieldBytes(settings, field) = std::byte{value ? std::uint8_t{1} : std::uint8_t{0}};
}
