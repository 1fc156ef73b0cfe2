// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// A control's level at one of its values, from the card's own dB scale: a
// gain in hundredths of a dB, silence, or nothing to tell where the card
// reports no scale for the control.
struct DecibelLevel {
    enum class Kind : std::uint8_t { NoScale, Muted, Gain };

    Kind kind = Kind::NoScale;
    std::int32_t hundredths = 0; // of a dB; a Gain's only

    static constexpr DecibelLevel noScale() { return {}; }
    static constexpr DecibelLevel muted() { return {Kind::Muted, 0}; }
    static constexpr DecibelLevel gain(std::int32_t hundredths) { return {Kind::Gain, hundredths}; }

    bool operator==(const DecibelLevel &) const = default;
};
