// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/mixer/plugin/PluginCardShapes.h"

#include <string>
#include <vector>

// An element's TLV data as the card reports it, in alsa-lib's words; empty: none.
using PluginTlv = std::vector<unsigned int>;

// The TLV of every element of a card of that shape, in the shape's order. On
// the SB Live! shapes ("contract", "live") the panel's controls (mixer
// elements of index 0) carry the real card's dB scales, every other element
// none; on "scales", each element carries its own kind. Elements named in
// unscaled report none.
std::vector<PluginTlv> testCardScales(const std::string &shape, const std::vector<PluginElement> &elements,
                                    const std::vector<std::string> &unscaled);

// "scales": one element for each kind of TLV that alsa-lib converts to dB
// (DB_SCALE inside a container, DB_LINEAR from silence, DB_MINMAX with and
// without mute, a DB_RANGE of two parts), one without TLV and one whose TLV
// is a channel map, no dB scale.
std::vector<PluginElement> scalesShape();
