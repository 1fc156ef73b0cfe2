// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaDriver.h"

#include "mixer/alsa/AlsaCard.h"
#include "mixer/alsa/AlsaErrorText.h"
#include "system/StderrLine.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <utility>

// Answers the mixer's calls by card number: a call that names a card looks it up in m_cards and
// hands the work to the AlsaCard found there, or gives -ENODEV or a fallback when there is none.
// Value reads and writes also record in m_lastAccessFailed whether they failed, and pass a failure
// through failed(), which says it once. The card list is fixed at construction, so a number keeps
// its card for the driver's life.
AlsaDriver::AlsaDriver(std::vector<std::unique_ptr<AlsaCard>> cards)
    : m_cards(std::move(cards))
{
}

// Defined here, where AlsaCard is complete, because destroying the unique_ptrs needs its
// definition.
AlsaDriver::~AlsaDriver() = default;

const AlsaCard *AlsaDriver::card(std::int32_t number) const
{
    return number >= 0 && std::size_t(number) < m_cards.size() ? m_cards[std::size_t(number)].get() : nullptr;
}

std::int32_t AlsaDriver::findControl(std::int32_t number, const char *name, std::int32_t /*reserved*/)
{
    const AlsaCard *const open = card(number);
    return open ? open->find(name) : -ENODEV;
}

std::int32_t AlsaDriver::getValue(std::int32_t number, std::int32_t id, std::int32_t index)
{
    const AlsaCard *const open = card(number);
    // Set before the lookup's result is tested, so a number without a card counts as a failed
    // access too.
    m_lastAccessFailed = true;
    if (!open)
        return -ENODEV;
    const AlsaAccess access = open->read(id, index);
    m_lastAccessFailed = access.failed;
    return access.failed ? failed(*open, "read", id, access.result) : access.result;
}

std::int32_t AlsaDriver::setValue(std::int32_t number, std::int32_t id, std::int32_t value, std::int32_t index)
{
    const AlsaCard *const open = card(number);
    m_lastAccessFailed = true;
    if (!open)
        return -ENODEV;
    const AlsaAccess access = open->write(id, value, index);
    m_lastAccessFailed = access.failed;
    return access.failed ? failed(*open, "write", id, access.result) : access.result;
}

std::int32_t AlsaDriver::failed(const AlsaCard &card, const char *access, std::int32_t id, std::int32_t error)
{
    // An id without a name gets no line, only its error code.
    const std::string control = card.elementName(id);
    if (control.empty())
        return error;
    // Once: a slider drag would otherwise repeat it at every step.
    const std::string line = "the ALSA card " + card.deviceName() + ": cannot " + access + " \"" + control + "\": " + alsaErrorText(error);
    // The whole text is the key, so another error on the same control still gets its own line.
    if (m_said.insert(line).second)
        sayLine(line);
    return error;
}

std::int32_t AlsaDriver::version()
{
    return alsaLibraryVersion();
}

std::int32_t AlsaDriver::cardCount()
{
    return std::int32_t(m_cards.size());
}

std::int32_t AlsaDriver::cardInfo(std::int32_t number, TCardInfo *info)
{
    const AlsaCard *const open = card(number);
    return open ? open->describe(info) : -ENODEV;
}

std::unique_ptr<CardWatcher> AlsaDriver::watchCard(std::int32_t number)
{
    const AlsaCard *const open = card(number);
    return open ? open->watch() : DriverInterface::watchCard(number);
}

DecibelLevel AlsaDriver::levelInDecibels(std::int32_t number, const char *name, std::int32_t value)
{
    const AlsaCard *const open = card(number);
    return open && name ? open->level(name, value) : DecibelLevel::noScale();
}

std::unique_ptr<AlsaDriver> openAlsaDevice(const std::string &device)
{
    AlsaCard::Opening opening = AlsaCard::open(device);
    std::vector<std::unique_ptr<AlsaCard>> cards;
    if (opening.card)
        cards.push_back(std::move(opening.card));
    // A device that did not open gives a driver without cards: cardCount() is 0 and getValue() on
    // card 0 gives -ENODEV.
    return std::make_unique<AlsaDriver>(std::move(cards));
}
