// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"

namespace
{
constexpr char SimulatedCard[] = "the panel drives the simulated card";
constexpr char NoStart[] = "the panel does not start";

// What the panel does when none of the listed cards is its own; with no card
// listed, said after that.
std::string otherwise(DriverRequest driver, const CardRequest &request, const AlsaCardListing &listing)
{
    // Whether rows were listed changes the wording throughout: "no ALSA card" would be untrue
    // below a list of cards.
    const bool cardsListed = !listing.rows.empty();
    const std::string noCard = cardsListed ? std::string() : std::string("no ALSA card: ");
    // Tested first because a request for the simulated card holds whatever cards there are.
    if (driver == DriverRequest::Simulated)
        return noCard + SimulatedCard + ", as " + request.driver.assignment() + " asks";
    // With no card listed and --card "hw:1" given, the line starts: no ALSA card: --card "hw:1"
    // names no card, and ends with the failure and that the panel does not start.
    if (listing.requestFailure)
        return noCard + request.card.quoted() + " names " + (cardsListed ? "none of them" : "no card") + ", and " + *listing.requestFailure
            + ": " + NoStart;
    const std::string noSBLive = cardsListed ? std::string("no SB Live! 5.1 among them (no driver ") + SBLiveDriver + "): " : noCard;
    // An explicit request for ALSA rules out the fallback to the simulated card that the last line
    // announces.
    if (driver == DriverRequest::Alsa)
        return noSBLive + "with " + request.driver.assignment() + ' ' + NoStart;
    return noSBLive + SimulatedCard;
}
}

CardListing listCards(const CardRequest &request, const AlsaEnumeration &enumerate)
{
    const std::optional<DriverRequest> driver = driverRequestOf(request.driver);
    // An unknown driver name ends here, with no lines and its own status, before any card is
    // enumerated.
    if (!driver)
        return {{}, UnknownDriverStatus};
    // With the simulated card, the card asked for is not looked at.
    const bool alsaPossible = *driver != DriverRequest::Simulated;
    const std::string cardName = alsaPossible ? request.card.value : std::string();
    const AlsaCardListing listing = listAlsaCards(cardName, alsaPossible, enumerate);

    CardListing result{listing.rows, 0};
    // The closing line is added only when the panel's own card is not among the rows; the status
    // stays 0 either way.
    if (!listing.panelCardListed)
        result.lines.push_back(otherwise(*driver, request, listing));
    return result;
}

CardListing listCardsFromEnvironment(const AlsaEnumeration &enumerate)
{
    // No options are passed, so both settings come from the environment.
    return listCards(cardRequest(), enumerate);
}
