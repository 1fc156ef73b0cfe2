// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/ChannelPanel.h"

#include <array>
#include <optional>

enum class Strip : std::uint8_t { Master, CD, AUX, WFront, WRear };
enum class Side : std::uint8_t { Left, Right };

struct StereoStrip {
    Field left;
    Field right;
    std::optional<Field> switchLeft; // the wave strips have no switches
    std::optional<Field> switchRight;
    Field link;
};

inline constexpr std::array<StereoStrip, 5> StereoStrips{{
    {Field::MasterL, Field::MasterR, Field::MasterSwitchL, Field::MasterSwitchR, Field::MasterB},
    {Field::CDL, Field::CDR, Field::CDSwitchL, Field::CDSwitchR, Field::CDB},
    {Field::AUXL, Field::AUXR, Field::AUXSwitchL, Field::AUXSwitchR, Field::AUXB},
    {Field::WFrontL, Field::WFrontR, std::nullopt, std::nullopt, Field::WFrontB},
    {Field::WRearL, Field::WRearR, std::nullopt, std::nullopt, Field::WRearB},
}};

// A strip slider's change; with the strip linked, the partner follows through
// its own nested change event.
void StripSliderChange(const ChannelPanel &panel, Strip strip, Side side);
void StripSwitchClick(const ChannelPanel &panel, Strip strip, Side side);
// Stores the link box without comparing; ticking it sets both sliders to their mean.
void StripLinkClick(const ChannelPanel &panel, Strip strip);
