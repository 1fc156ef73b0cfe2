// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaDriver.h"

#include "mixer/alsa/AlsaCardChoice.h"
#include "mixer/alsa/AlsaCardText.h"
#include "mixer/MixerControls.h"

#include <algorithm>

namespace
{
constexpr char PanelCardMark[] = "* ";
constexpr char OtherCardMark[] = "  ";

// "lacks "CD Playback Switch", "Aux Playback Switch"", or that it has them all.
std::string controlsText(const AlsaCard &card)
{
    std::string missing;
    for (const MixerControl &control : MixerControls)
        if (card.find(control.name) <= 0)
            missing += (missing.empty() ? "lacks \"" : ", \"") + std::string(control.name) + '"';
    return missing.empty() ? "has the panel's twelve controls" : missing;
}

std::string cardRow(const AlsaCard &card, bool marked)
{
    return (marked ? PanelCardMark : OtherCardMark) + ("card " + std::to_string(card.number())) + ' ' + card.id() + ", driver "
        + card.driver() + ", name \"" + card.name() + "\": " + controlsText(card);
}

std::string failureRow(const AlsaOpenFailure &failure)
{
    return OtherCardMark + failure.device + ": cannot be opened: " + failureText(failure);
}

template<typename Item, typename Named>
const Item *findByDevice(const std::vector<Item> &items, const std::string &device, Named deviceOf)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item &item) { return deviceOf(item) == device; });
    return found == items.end() ? nullptr : &*found;
}
}

AlsaCardListing listAlsaCards(std::string_view request, bool markPanelCard, const AlsaEnumeration &enumerate)
{
    // Enumerated once: the choice opens the same devices that are listed here.
    std::vector<std::string> devices = enumerate();
    const AlsaCardChoice choice = chooseAlsaCards(request, [&devices] { return devices; });
    // Each device once, where it is first listed.
    for (auto device = devices.begin(); device != devices.end();)
        device = std::find(devices.begin(), device, *device) != device ? devices.erase(device) : device + 1;

    AlsaCardListing listing;
    listing.panelCardListed = markPanelCard && choice.inUse;
    const auto deviceOfCard = [](const std::unique_ptr<AlsaCard> &card) { return card->deviceName(); };
    const auto deviceOfFailure = [](const AlsaOpenFailure &failure) { return failure.device; };
    bool inUseListed = false;
    for (const std::string &device : devices) {
        if (const auto *const other = findByDevice(choice.others, device, deviceOfCard)) {
            listing.rows.push_back(cardRow(**other, false));
        } else if (const auto *const failure = findByDevice(choice.failures, device, deviceOfFailure)) {
            listing.rows.push_back(failureRow(*failure));
        } else if (choice.requestFailure && choice.requestFailure->device == device) {
            listing.rows.push_back(failureRow(*choice.requestFailure));
        } else if (choice.inUse && !inUseListed) {
            // The panel's card, listed under this device or, opened under the
            // request's name, the same card as this one.
            listing.rows.push_back(cardRow(*choice.inUse, listing.panelCardListed));
            inUseListed = true;
        }
    }
    if (choice.inUse && !inUseListed)
        listing.rows.insert(listing.rows.begin(), cardRow(*choice.inUse, listing.panelCardListed));
    if (choice.requestFailure)
        listing.requestFailure = "the control device " + choice.requestFailure->device + " cannot be opened: " + failureText(*choice.requestFailure);
    return listing;
}
