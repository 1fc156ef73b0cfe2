// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaCardChoice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <charconv>

namespace
{
using Cards = std::vector<std::unique_ptr<AlsaCard>>;

// The card number that text is, if it is one: decimal digits only.
std::optional<int> cardNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The empty test comes first because front() needs a character. from_chars would accept a
    // minus sign, so it is refused here; "1x" fails because parsing stops before the end, and a
    // number too large for int fails with an error.
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// Moves the first card that matches out of cards.
template<typename Matches>
std::unique_ptr<AlsaCard> takeFirst(Cards &cards, Matches matches)
{
    const auto found = std::find_if(cards.begin(), cards.end(), [&matches](const auto &card) { return matches(*card); });
    if (found == cards.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the card. The remaining cards keep
    // their order.
    std::unique_ptr<AlsaCard> card = std::move(*found);
    cards.erase(found);
    return card;
}

// The request's card among the listed ones, else the device it names, opened
// now unless it was listed and failed.
void takeRequested(std::string_view request, AlsaCardChoice &choice)
{
    std::string device(request);
    // Digits are taken as a card number and are not compared with ids. "1" looks for card number 1
    // and, if none is listed, goes on as device "hw:1".
    if (const std::optional<int> number = cardNumber(request)) {
        choice.inUse = takeFirst(choice.others, [number](const AlsaCard &card) { return card.number() == *number; });
        device = "hw:" + std::to_string(*number);
    } else {
        choice.inUse = takeFirst(choice.others, [request](const AlsaCard &card) { return card.id() == request; });
    }
    // Catches a request such as "hw:1", which is neither a number nor an id but may be the name a
    // listed card was opened under.
    if (!choice.inUse)
        choice.inUse = takeFirst(choice.others, [&device](const AlsaCard &card) { return card.deviceName() == device; });
    if (choice.inUse)
        return;

    const auto failed = std::find_if(choice.failures.begin(), choice.failures.end(),
                                     [&device](const AlsaOpenFailure &failure) { return failure.device == device; });
    // The device was already tried, so its failure is moved rather than the device opened again;
    // it then appears only as the request's failure.
    if (failed != choice.failures.end()) {
        choice.requestFailure = std::move(*failed);
        choice.failures.erase(failed);
        return;
    }
    AlsaCard::Opening opening = AlsaCard::open(device);
    if (!opening.card) {
        choice.requestFailure = std::move(opening.failure);
        return;
    }
    choice.inUse = std::move(opening.card);
    const AlsaCard &inUse = *choice.inUse;
    // A device name outside the list may lead to a card that is also listed. If it opens card 1
    // and "hw:1" is among the others, that entry is dropped, so the card does not appear twice.
    std::erase_if(choice.others, [&inUse](const auto &card) { return card->number() == inUse.number() && card->id() == inUse.id(); });
}
}

AlsaDeviceList kernelCardDevices()
{
    AlsaDeviceList listed;
    // snd_card_next gives the first card when started from -1 and sets -1 again after the last,
    // which ends the loop. On an error the devices found so far are kept along with the code.
    int card = -1;
    while ((listed.error = snd_card_next(&card)) == 0 && card >= 0)
        listed.devices.push_back("hw:" + std::to_string(card));
    return listed;
}

AlsaCardChoice chooseAlsaCards(std::string_view request, const AlsaEnumeration &enumerate)
{
    AlsaCardChoice choice;
    const AlsaDeviceList listed = enumerate();
    choice.listError = listed.error;
    const std::vector<std::string> &devices = listed.devices;
    for (auto device = devices.begin(); device != devices.end(); ++device) {
        // One open per device, however often it is listed.
        if (std::find(devices.begin(), device, *device) != device)
            continue;
        AlsaCard::Opening opening = AlsaCard::open(*device);
        if (opening.card)
            choice.others.push_back(std::move(opening.card));
        else
            choice.failures.push_back(std::move(opening.failure));
    }
    // Chosen only after every listed device has been tried, because takeRequested searches both
    // others and failures before it opens anything itself.
    if (request.empty())
        choice.inUse = takeFirst(choice.others, [](const AlsaCard &card) { return card.driver() == SBLiveDriver; });
    else
        takeRequested(request, choice);
    return choice;
}
