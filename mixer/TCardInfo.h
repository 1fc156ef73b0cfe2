// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Card information as the driver fills it for one card. The layout is shared
// with the driver: each text and its terminating NUL lie within its room.
struct TCardInfo {
    std::int32_t CardType;
    std::uint8_t Reserved[4];
    char Id[17];
    char Driver[17];
    char Name[33];
    char LongName[98];
    char MixerName[211];
};

static_assert(sizeof(TCardInfo) == 384);
static_assert(offsetof(TCardInfo, CardType) == 0);
static_assert(offsetof(TCardInfo, Id) == 8);
static_assert(offsetof(TCardInfo, Driver) == 25);
static_assert(offsetof(TCardInfo, Name) == 42);
static_assert(offsetof(TCardInfo, LongName) == 75);
static_assert(offsetof(TCardInfo, MixerName) == 173);
