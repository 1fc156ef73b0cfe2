// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"

#include <QByteArray>

namespace
{
constexpr char SimulatedCard[] = "the panel drives the simulated card";
constexpr char NoStart[] = "the panel does not start";

// What the panel does when none of the listed cards is its own; with no card
// listed, said after that.
std::string otherwise(DriverRequest request, const QByteArray &cardRequest, const AlsaCardListing &listing)
{
    const bool cardsListed = !listing.rows.empty();
    const std::string noCard = cardsListed ? std::string() : std::string("no ALSA card: ");
    if (request == DriverRequest::Simulated)
        return noCard + SimulatedCard + ", as TARVENDOQUIL_DRIVER=simulated asks";
    if (listing.requestFailure)
        return noCard + "TARVENDOQUIL_CARD=\"" + cardRequest.toStdString() + "\" names " + (cardsListed ? "none of them" : "no card")
            + ", and " + *listing.requestFailure + ": " + NoStart;
    const std::string noSBLive = cardsListed ? std::string("no SB Live! 5.1 among them (no driver ") + SBLiveDriver + "): " : noCard;
    if (request == DriverRequest::Alsa)
        return noSBLive + "with TARVENDOQUIL_DRIVER=alsa " + NoStart;
    return noSBLive + SimulatedCard;
}
}

CardListing listCardsFromEnvironment(const AlsaEnumeration &enumerate)
{
    const std::optional<DriverRequest> request = driverRequestFromEnvironment();
    if (!request)
        return {{}, UnknownDriverStatus};
    // With the simulated card, TARVENDOQUIL_CARD is not looked at.
    const bool alsaPossible = *request != DriverRequest::Simulated;
    const QByteArray cardRequest = alsaPossible ? qgetenv("TARVENDOQUIL_CARD") : QByteArray();
    const AlsaCardListing listing = listAlsaCards(cardRequest.toStdString(), alsaPossible, enumerate);

    CardListing result{listing.rows, 0};
    if (!listing.panelCardListed)
        result.lines.push_back(otherwise(*request, cardRequest, listing));
    return result;
}
