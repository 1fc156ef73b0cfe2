// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/alsa/AlsaCard.h"
#include "mixer/alsa/AlsaDriver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AlsaCardChoice {
    // The panel's own card; nullptr when there is none.
    std::unique_ptr<AlsaCard> inUse;
    // Every other listed card that opened, in the enumeration's order.
    std::vector<std::unique_ptr<AlsaCard>> others;
    // Every listed device that did not open, but the one the request named.
    std::vector<AlsaOpenFailure> failures;
    // The device that the request named, when it did not open.
    std::optional<AlsaOpenFailure> requestFailure;
    // alsa-lib's error code when the cards could not all be listed; else 0.
    int listError = 0;
};

// Opens every listed device once and chooses the panel's card: the one that
// request names, or else the first listed card whose driver is the SB Live!'s.
// A request is an ALSA card number ("1"), the id of a listed card ("Live"),
// or else any control device name of the ALSA configuration ("hw:1", a
// plugin's name), which is opened even when it is not listed; a listed card
// that is the same card (same number and id) is then left out of the others.
AlsaCardChoice chooseAlsaCards(std::string_view request, const AlsaEnumeration &enumerate = kernelCardDevices);
