// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/CardRequest.h"
#include "mixer/Driver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class AlsaCard;

// Real cards through alsa-lib's control interface. Card N at the boundary is
// the N-th of the open cards it is given (chooseAlsaDriver finds them: the
// panel's own card first), so no device is opened, or opened again, here.
// Identifiers are this backend's own: the position of an element in the
// card's element list, plus one, so they do not depend on how the kernel or a
// plugin numbers its elements.
//
// Reads and writes address one value index of an integer or boolean element;
// an index beyond the element's count addresses its last value. Writes are
// clamped to the element's range. Failures give negative error codes; a failed
// read or write of an element is also one line on stderr, once per element,
// kind of access and error code (an identifier that addresses no element has
// had its line when the card was chosen).
class AlsaDriver : public DriverInterface
{
public:
    explicit AlsaDriver(std::vector<std::unique_ptr<AlsaCard>> cards);
    ~AlsaDriver() override;

    std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) override;
    std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) override;
    std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) override;
    std::int32_t version() override;
    std::int32_t cardCount() override;
    std::int32_t cardInfo(std::int32_t card, TCardInfo *info) override;
    // The card's control events.
    std::unique_ptr<CardWatcher> watchCard(std::int32_t card) override;
    // The card's TLV dB scales, each read once per card.
    DecibelLevel levelInDecibels(std::int32_t card, const char *name, std::int32_t value) override;
    bool lastAccessFailed() const override { return m_lastAccessFailed; }

private:
    // The card of that number, or nullptr.
    const AlsaCard *card(std::int32_t number) const;
    // Says that the access failed, unless that was said already; gives back error.
    std::int32_t failed(const AlsaCard &card, const char *access, std::int32_t id, std::int32_t error);

    const std::vector<std::unique_ptr<AlsaCard>> m_cards;
    // The failure lines said so far.
    std::set<std::string> m_said;
    bool m_lastAccessFailed = false;
};

// The control devices of the sound cards to choose from, in their order.
struct AlsaDeviceList {
    AlsaDeviceList(std::vector<std::string> listed = {}, int failure = 0)
        : devices(std::move(listed))
        , error(failure)
    {
    }
    std::vector<std::string> devices;
    // alsa-lib's negative error code when the list was cut short; 0 when it is whole.
    int error = 0;
};
using AlsaEnumeration = std::function<AlsaDeviceList()>;

// The kernel's sound cards: "hw:N" for every card that snd_card_next lists,
// up to the error that stops it, if any.
AlsaDeviceList kernelCardDevices();

// The Linux driver of the SB Live! family, as the card information names it.
inline constexpr char SBLiveDriver[] = "EMU10K1";

// A dotted version ("1.2.8") as the driver reports versions: major * 100 + minor,
// so 1.2.8 gives 102 and reads "1.02". Text that is no version gives 0.
std::int32_t driverVersionFromText(std::string_view text);

// The run-time version of alsa-lib in that form.
std::int32_t alsaLibraryVersion();

struct AlsaDriverChoice {
    // nullptr when there is no card to use.
    std::unique_ptr<AlsaDriver> driver;
    // Then: non-zero when the program must end with this status (the lines are
    // said), zero when no SB Live! was found and another card may serve; then
    // noSBLive says what was looked for and found, for the caller's line.
    int exitStatus = 0;
    std::string noSBLive;
    // With a driver: the id of its card in use.
    std::string cardId;
};

// Opens every listed device once and chooses the panel's card: the one that
// the request's card names, or else the first listed card whose driver is the
// SB Live!'s. A card is named by an ALSA card number ("1"), the id of a listed
// card ("Live"), or else any control device name of the ALSA configuration
// ("hw:1", a plugin's name), which is opened even when it is not listed; a
// listed card that is the same card (same number and id) is then left out of
// the others. Every device that does not open, and every control the chosen
// card lacks, is one line on stderr; so is a card named that is not found,
// and, when asked is set (the request asks for ALSA), finding no SB Live!.
AlsaDriverChoice chooseAlsaDriver(const CardRequest &request, bool asked, const AlsaEnumeration &enumerate = kernelCardDevices);

// The backend with that one device as card 0, or with no card when it does not
// open; nothing is said.
std::unique_ptr<AlsaDriver> openAlsaDevice(const std::string &device);

// The cards as a listing shows them, without choosing a driver.
struct AlsaCardListing {
    // One line per listed device, in the enumeration's order (the device that
    // the request names comes first when it is not listed): the card's number,
    // id, driver and name, which of the panel's twelve controls it lacks and
    // whether the panel starts on it, reading its switches as the start does
    // (and why not); or why it did not open, with what alsa-lib said. The
    // panel's card starts with "* ", every other line with two spaces. One
    // more when the cards could not all be listed.
    std::vector<std::string> rows;
    bool panelCardListed = false;
    // When the request names no listed card and its device does not open:
    // "the control device … cannot be opened: …".
    std::optional<std::string> requestFailure;
};

// Opens every listed device once, as chooseAlsaDriver does, and describes each;
// the card that chooseAlsaDriver would choose for request is marked when
// markPanelCard. Nothing is said on stderr.
AlsaCardListing listAlsaCards(std::string_view request, bool markPanelCard, const AlsaEnumeration &enumerate = kernelCardDevices);
