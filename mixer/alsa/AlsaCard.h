// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/alsa/AlsaCardScale.h"
#include "mixer/CardWatcher.h"
#include "mixer/TCardInfo.h"
#include "mixer/alsa/AlsaElementTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _snd_ctl snd_ctl_t;
typedef struct _snd_ctl_elem_id snd_ctl_elem_id_t;
typedef struct _snd_ctl_card_info snd_ctl_card_info_t;

// A control device that could not be opened.
struct AlsaOpenFailure {
    std::string device;
    int error = 0;      // alsa-lib's negative error code
    std::string detail; // what alsa-lib said about it, if anything

    // Why it did not open: alsa-lib's text for the error, then what alsa-lib
    // said, if anything: "No such device (alsa-lib: …)".
    std::string text() const;
};

// What one read or write gave: the value read (0 for a write), or the error code.
struct AlsaAccess {
    std::int32_t result = 0;
    bool failed = false;
};

// One open control device with its card information, read once when it is
// opened, and the table of its elements, listed then and again when the card
// reports elements removed or added. An element's identifier is its position
// in that table plus one.
class AlsaCard
{
public:
    struct Opening {
        std::unique_ptr<AlsaCard> card; // nullptr when the device could not be opened
        AlsaOpenFailure failure;        // then why
    };
    static Opening open(const std::string &deviceName);

    const std::string &deviceName() const { return m_deviceName; }
    // What the card information says: ALSA's number of the card, its id, driver and name.
    int number() const;
    std::string id() const;
    std::string driver() const;
    std::string name() const;
    // How the lines about cards name this one: "card 1 Live "SB Live! 5.1"".
    std::string text() const;

    // The mixer element of that name (its first, index 0), or -ENOENT.
    std::int32_t find(const char *name) const;
    // The name of the element that id addresses; empty when it addresses none.
    std::string elementName(std::int32_t id) const;
    AlsaAccess read(std::int32_t id, std::int32_t index) const;
    AlsaAccess write(std::int32_t id, std::int32_t value, std::int32_t index) const;
    // Fills info from the card information; CardType is ALSA's number of the card.
    std::int32_t describe(TCardInfo *info) const;
    // Follows the card's control events until the watcher is gone; the watcher
    // keeps the device open, so it may outlive the card.
    std::unique_ptr<CardWatcher> watch() const;
    // The level of the mixer element of that name at value, from the card's
    // own dB scale, read at the first ask (AlsaCardScale.cpp).
    DecibelLevel level(const char *name, std::int32_t value) const;
    // Says, once per control and run, each of the twelve that the card lacks now.
    void sayMissingControls() const;

private:
    // Closes the device once neither the card nor a watcher holds it; a close
    // that fails is said, naming the device.
    struct CloseControl {
        std::string deviceName;
        void operator()(snd_ctl_t *handle) const;
    };
    struct FreeCardInfo {
        void operator()(snd_ctl_card_info_t *info) const;
    };
    // Shared with the card's watchers, so that a watcher can outlive the card.
    using Handle = std::shared_ptr<snd_ctl_t>;
    using CardInfo = std::unique_ptr<snd_ctl_card_info_t, FreeCardInfo>;

    AlsaCard(std::string deviceName, Handle handle, CardInfo info, std::shared_ptr<AlsaElementTable> elements);
    // The element that id addresses in the table as it is now, or nullptr;
    // a table listed anew also lets go of the scales kept by position.
    const snd_ctl_elem_id_t *element(std::int32_t id) const;

    const std::string m_deviceName;
    const Handle m_handle;
    const CardInfo m_info;
    // Shared with the card's watchers, which list it anew.
    const std::shared_ptr<AlsaElementTable> m_elements;
    // Filled as levels are asked for: what a card reports of its scales stays,
    // for as long as the table is listed as it was (m_scalesListing).
    mutable AlsaCardScales m_scales;
    mutable std::uint64_t m_scalesListing = 0;
};
