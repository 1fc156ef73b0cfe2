// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Puts a text into one room of a TCardInfo, cut short where needed so that its
// NUL always lies inside the room; the rest of the room is cleared.
template<std::size_t Room>
void copyIntoRoom(char (&room)[Room], std::string_view text)
{
    static_assert(Room > 0);
    const std::size_t length = std::min(text.size(), Room - 1);
    std::memcpy(room, text.data(), length);
    std::fill(room + length, room + Room, '\0');
}
