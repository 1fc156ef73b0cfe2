// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/alsa/AlsaCard.h"

#include <string>

// How the lines about cards name a card: "card 1 Live "SB Live! 5.1"".
std::string cardText(const AlsaCard &card);

// Why a device did not open: alsa-lib's text for the error, then what alsa-lib
// said, if anything: "No such device (alsa-lib: …)".
std::string failureText(const AlsaOpenFailure &failure);
