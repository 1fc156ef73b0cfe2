// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/alsa/AlsaElementTable.h"

#include <string>

// One line for each of the twelve controls that the table lacks, on the card
// that cardText names ("card 1 Live "SB Live! 5.1""), unless said already.
void sayMissing(const std::string &cardText, AlsaElementTable &table);
