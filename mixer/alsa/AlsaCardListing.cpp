// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaDriver.h"

#include "mixer/alsa/AlsaCardChoice.h"
#include "mixer/alsa/AlsaErrorText.h"
#include "mixer/MixerAccess.h"
#include "mixer/MixerControls.h"

#include <alsa/asoundlib.h>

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

// Whether the panel starts on the card, and why not: its start reads every
// switch, and one that is missing, fails or reads neither off nor on ends it.
std::string startText(const AlsaCard &card)
{
    const std::string noStart = "; the panel does not start on it: ";
    for (const MixerControl &control : MixerControls) {
        if (control.kind != ControlKind::Switch)
            continue;
        const std::int32_t id = card.find(control.name);
        if (id <= 0)
            return noStart + "it has no \"" + control.name + '"';
        for (std::int32_t index = 0; index < control.channels; ++index) {
            const AlsaAccess read = card.read(id, index);
            if (read.failed)
                return noStart + "cannot read \"" + control.name + "\": " + alsaErrorText(read.result);
            // Only the low half counts, as at the start.
            if (const auto value = std::int16_t(read.result); !switchValue(value))
                return noStart + '"' + control.name + "\" reads " + std::to_string(value) + " at value index " + std::to_string(index)
                    + ", neither off nor on";
        }
    }
    return "; the panel starts on it";
}

std::string cardRow(const AlsaCard &card, bool marked)
{
    return (marked ? PanelCardMark : OtherCardMark) + ("card " + std::to_string(card.number())) + ' ' + card.id() + ", driver "
        + card.driver() + ", name \"" + card.name() + "\": " + controlsText(card) + startText(card);
}

std::string failureRow(const AlsaOpenFailure &failure)
{
    return OtherCardMark + failure.device + ": cannot be opened: " + failure.text();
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
    const AlsaDeviceList listed = enumerate();
    std::vector<std::string> devices = listed.devices;
    const AlsaCardChoice choice = chooseAlsaCards(request, [&listed] { return listed; });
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
    if (listed.error < 0)
        listing.rows.push_back(std::string(OtherCardMark) + "cannot list the ALSA cards beyond these: " + alsaErrorText(listed.error));
    if (choice.requestFailure)
        listing.requestFailure = "the control device " + choice.requestFailure->device + " cannot be opened: " + choice.requestFailure->text();
    return listing;
}
