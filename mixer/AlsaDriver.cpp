/*
 * Passes calls on to the AlsaCard of the given number, opening it at the first call that needs it
 * and keeping it open for later ones. The calls that take a card number go through openCard and
 * give -ENODEV when it has no card to offer. The version and the card count need no open card.
 */
#include "AlsaDriver.h"

#include "AlsaVersion.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <utility>

AlsaDriver::AlsaDriver(std::string deviceNameFormat)
    : m_deviceNameFormat(std::move(deviceNameFormat))
{
}

AlsaCard *AlsaDriver::openCard(std::int32_t number)
{
    // A card opened before is used again, so its element table and the identifiers taken from it
    // stay valid between calls.
    if (const auto open = m_cards.find(number); open != m_cards.end())
        return open->second.get();
    std::string deviceName = m_deviceNameFormat;
    // With the format "hw:%d", card 1 becomes "hw:1". Only the first "%d" is replaced; a format
    // without one names the same device for any number.
    if (const auto slot = deviceName.find("%d"); slot != std::string::npos)
        deviceName.replace(slot, 2, std::to_string(number));
    auto card = AlsaCard::open(deviceName);
    // A failure is not remembered, so the next call for this number tries to open it again.
    if (!card)
        return nullptr;
    // The map owns the card; callers get a plain pointer that they must not delete.
    return m_cards.emplace(number, std::move(card)).first->second.get();
}

std::int32_t AlsaDriver::findControl(std::int32_t card, const char *name, std::int32_t /*reserved*/)
{
    const AlsaCard *const open = openCard(card);
    return open ? open->find(name) : -ENODEV;
}

std::int32_t AlsaDriver::getValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    const AlsaCard *const open = openCard(card);
    return open ? open->read(id, index) : -ENODEV;
}

std::int32_t AlsaDriver::setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    const AlsaCard *const open = openCard(card);
    return open ? open->write(id, value, index) : -ENODEV;
}

std::int32_t AlsaDriver::version()
{
    return alsaLibraryVersion();
}

std::int32_t AlsaDriver::cardCount()
{
    std::int32_t count = 0;
    // Starting from -1 asks alsa-lib for the first card; it sets the number back to -1 after the
    // last, which ends the loop.
    int card = -1;
    while (snd_card_next(&card) == 0 && card >= 0)
        ++count;
    return count;
}

std::int32_t AlsaDriver::cardInfo(std::int32_t card, TCardInfo *info)
{
    const AlsaCard *const open = openCard(card);
    return open ? open->describe(card, info) : -ENODEV;
}
