#include "DriverSelection.h"

#include "AlsaDriver.h"
#include "MixerControls.h"
#include "SimulatedDriver.h"

#include <QByteArray>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace
{
constexpr int NoCardStatus = 1;
constexpr int UnknownDriverStatus = 2;

// "card 1 Live "SB Live! 5.1"", as the messages name a card.
std::string cardText(const AlsaCard &card)
{
    return "card " + std::to_string(card.number()) + ' ' + card.id() + " \"" + card.name() + '"';
}

std::string cardsText(const std::vector<std::unique_ptr<AlsaCard>> &cards)
{
    std::string text;
    for (const auto &card : cards)
        text += (text.empty() ? "" : ", ") + cardText(*card);
    return text.empty() ? "none" : text;
}

// alsa-lib's text for the error, and what alsa-lib said, if anything.
std::string failureText(const AlsaOpenFailure &failure)
{
    std::string text = snd_strerror(failure.error);
    if (!failure.detail.empty())
        text += " (alsa-lib: " + failure.detail + ')';
    return text;
}

void printLine(const std::string &line)
{
    std::fprintf(stderr, "tarvendoquil: %s\n", line.c_str());
}

// Once per run, before the first access: what the panel will miss on this card.
void reportMissingControls(const AlsaCard &card)
{
    for (const MixerControl &control : MixerControls) {
        if (card.find(control.name) > 0)
            continue;
        printLine(cardText(card) + " has no control \"" + control.name + '"'
                  + (control.kind == ControlKind::Switch ? "; the panel cannot run without it" : "; its slider changes nothing"));
    }
}

DriverChoice chooseAlsa(bool asked, const QByteArray &request, const AlsaEnumeration &enumerate)
{
    AlsaCardChoice cards = chooseAlsaCards(request.toStdString(), enumerate);
    for (const AlsaOpenFailure &failure : cards.failures)
        printLine("cannot open the ALSA card " + failure.device + ": " + failureText(failure));

    if (!cards.inUse) {
        const std::string found = "ALSA cards: " + cardsText(cards.others);
        if (cards.requestFailure) {
            printLine("TARVENDOQUIL_CARD=\"" + request.toStdString() + "\": no ALSA card has this number or id, and the control device "
                      + cards.requestFailure->device + " cannot be opened: " + failureText(*cards.requestFailure) + "; " + found);
            return {nullptr, NoCardStatus};
        }
        const std::string notFound = std::string("no SB Live! 5.1 found (no ALSA card with driver ") + SBLiveDriver + "; " + found + ')';
        if (asked) {
            printLine("TARVENDOQUIL_DRIVER=alsa, but " + notFound + "; TARVENDOQUIL_CARD chooses an ALSA card");
            return {nullptr, NoCardStatus};
        }
        printLine(notFound + ", using the simulated card; TARVENDOQUIL_CARD chooses an ALSA card, "
                  "TARVENDOQUIL_DRIVER=simulated the simulated card");
        return {std::make_unique<SimulatedDriver>()};
    }

    reportMissingControls(*cards.inUse);
    std::vector<std::unique_ptr<AlsaCard>> inOrder;
    inOrder.push_back(std::move(cards.inUse));
    std::move(cards.others.begin(), cards.others.end(), std::back_inserter(inOrder));
    return {std::make_unique<AlsaDriver>(std::move(inOrder))};
}
}

DriverChoice createDriverFromEnvironment(const AlsaEnumeration &enumerate)
{
    const QByteArray choice = qgetenv("TARVENDOQUIL_DRIVER");
    if (choice == "simulated")
        return {std::make_unique<SimulatedDriver>()};
    if (choice.isEmpty() || choice == "alsa")
        return chooseAlsa(choice == "alsa", qgetenv("TARVENDOQUIL_CARD"), enumerate);
    printLine("TARVENDOQUIL_DRIVER is \"" + choice.toStdString() + "\"; it must be \"alsa\" or \"simulated\"");
    return {nullptr, UnknownDriverStatus};
}
