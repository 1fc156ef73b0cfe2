// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaDriver.h"

#include "mixer/alsa/AlsaCardChoice.h"
#include "mixer/alsa/AlsaErrorText.h"
#include "mixer/MixerControls.h"
#include "system/StderrLine.h"

#include <alsa/asoundlib.h>

#include <iterator>

namespace
{
// Turns the outcome of chooseAlsaCards() into a driver, or into a reason for having none. Listing
// and opening failures are said first, whether or not a card was found. Without a card in use, a
// named card that failed is handled first, then a list cut short, then the lack of an SB Live!,
// which gives a failing status only when ALSA was asked for. With one, its missing controls are
// said before the driver is built.
constexpr int NoCardStatus = 1;

std::string cardsText(const std::vector<std::unique_ptr<AlsaCard>> &cards)
{
    std::string text;
    for (const auto &card : cards)
        text += (text.empty() ? "" : ", ") + card->text();
    return text.empty() ? "none" : text;
}
}

AlsaDriverChoice chooseAlsaDriver(const CardRequest &request, bool asked, const AlsaEnumeration &enumerate)
{
    AlsaCardChoice cards = chooseAlsaCards(request.card.value, enumerate);
    if (cards.listError < 0)
        sayLine(std::string("cannot list the ALSA cards: ") + alsaErrorText(cards.listError));
    for (const AlsaOpenFailure &failure : cards.failures)
        sayLine("cannot open the ALSA card " + failure.device + ": " + failure.text());

    if (!cards.inUse) {
        const std::string found = "ALSA cards: " + cardsText(cards.others);
        if (cards.requestFailure) {
            sayLine(request.card.quoted() + ": no ALSA card has this number or id, and the control device "
                    + cards.requestFailure->device + " cannot be opened: " + cards.requestFailure->text() + "; " + found);
            return {nullptr, NoCardStatus, {}, {}};
        }
        // What was not listed may be the card looked for: no other choice is made.
        if (cards.listError < 0)
            return {nullptr, NoCardStatus, {}, {}};
        std::string notFound = std::string("no SB Live! 5.1 found (no ALSA card with driver ") + SBLiveDriver + "; " + found + ')';
        if (asked) {
            sayLine(request.driver.assignment() + ", but " + notFound + "; --card or TARVENDOQUIL_CARD chooses an ALSA card");
            return {nullptr, NoCardStatus, {}, {}};
        }
        // Status 0 without a driver leaves the decision to the caller, which gets the text instead
        // of a line on stderr.
        return {nullptr, 0, std::move(notFound), {}};
    }

    // Before the first access: what the panel will miss on this card.
    cards.inUse->sayMissingControls();
    // A plugin may give no id: its device name names it then.
    std::string cardId = cards.inUse->id().empty() ? cards.inUse->deviceName() : cards.inUse->id();
    std::vector<std::unique_ptr<AlsaCard>> inOrder;
    // First, because the driver numbers cards by position: the card in use becomes card 0, the
    // others follow from 1. The move empties cards.inUse, so the id is taken before it.
    inOrder.push_back(std::move(cards.inUse));
    std::move(cards.others.begin(), cards.others.end(), std::back_inserter(inOrder));
    return {std::make_unique<AlsaDriver>(std::move(inOrder)), 0, {}, std::move(cardId)};
}
