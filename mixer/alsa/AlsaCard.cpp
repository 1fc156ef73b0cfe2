// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaCard.h"

#include "mixer/alsa/AlsaCardWatcher.h"
#include "mixer/alsa/AlsaErrorCapture.h"
#include "mixer/alsa/AlsaErrorText.h"
#include "mixer/alsa/AlsaMissingControls.h"
#include "mixer/CardInfoRoom.h"
#include "system/StderrLine.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace
{
// Opens one ALSA control device and reads, writes and describes its elements by identifier.
// Opening gathers the handle, the card information and the element table before a card is
// constructed, so a card that exists has all three. A read and a write take the same path: the
// identifier is looked up in the table, then the element's type, range and current values are
// fetched, and only then is a value returned or changed. The handle and the table are shared with
// the watchers, and a table listed anew resets the scales that the card keeps by position.
template<auto Free>
struct Release {
    template<typename Object>
    void operator()(Object *object) const
    {
        Free(object);
    }
};

using ElementInfo = std::unique_ptr<snd_ctl_elem_info_t, Release<snd_ctl_elem_info_free>>;
using ElementValue = std::unique_ptr<snd_ctl_elem_value_t, Release<snd_ctl_elem_value_free>>;

// The allocated object, or nullptr when alsa-lib could not allocate it.
template<typename Pointer, typename Object>
Pointer allocate(int (*allocator)(Object **))
{
    Object *object = nullptr;
    // On failure the pointer comes back empty instead of an error code, so each caller tests it
    // and reports -ENOMEM itself.
    if (allocator(&object) < 0)
        return Pointer();
    return Pointer(object);
}

// A text of the card information up to its NUL, read no further than the room
// it goes into (its NUL included) and never past the information object: a
// plugin may fill a text's whole field with no NUL.
std::string_view boundedText(const snd_ctl_card_info_t *info, const char *text, std::size_t room)
{
    const char *const end = reinterpret_cast<const char *>(info) + snd_ctl_card_info_sizeof();
    // The text must point into info, or the distance to end means nothing. A room of 17 gives at
    // most 16 characters, which leaves one for the NUL.
    return std::string_view(text, strnlen(text, std::min(room - 1, std::size_t(end - text))));
}

// One element as read for one access: its values, the channel that the value
// index addresses and the range that a write is held to.
struct Reading {
    std::int32_t error = 0;
    bool isBoolean = false;
    unsigned int channel = 0;
    long minimum = 0;
    // The defaults 0 and 1 are the range of a boolean; only an integer element replaces them.
    long maximum = 1;
    ElementValue value;
};

// Callers must check error before they touch value: it is empty after an early return, and after a
// failed read it is allocated but holds no valid values.
Reading readElement(snd_ctl_t *handle, const snd_ctl_elem_id_t *id, std::int32_t index)
{
    Reading reading;
    // Refused before the cast to unsigned below, where -1 would become a huge index and end up
    // addressing the last channel.
    if (index < 0) {
        reading.error = -EINVAL;
        return reading;
    }
    const auto info = allocate<ElementInfo>(snd_ctl_elem_info_malloc);
    if (!info) {
        reading.error = -ENOMEM;
        return reading;
    }
    // The information object must carry the identifier before the query, which fills in the rest
    // for that element.
    snd_ctl_elem_info_set_id(info.get(), id);
    if (const int error = snd_ctl_elem_info(handle, info.get()); error < 0) {
        reading.error = error;
        return reading;
    }
    const snd_ctl_elem_type_t type = snd_ctl_elem_info_get_type(info.get());
    const unsigned int count = snd_ctl_elem_info_get_count(info.get());
    // Only these two types have a matching getter and setter in read and write. A count of 0 has
    // no channel to address, and count - 1 would wrap around.
    if ((type != SND_CTL_ELEM_TYPE_INTEGER && type != SND_CTL_ELEM_TYPE_BOOLEAN) || count == 0) {
        reading.error = -EINVAL;
        return reading;
    }
    reading.isBoolean = type == SND_CTL_ELEM_TYPE_BOOLEAN;
    // A single switch serves both side boxes: a larger index reaches the last value.
    reading.channel = std::min(static_cast<unsigned int>(index), count - 1);
    if (!reading.isBoolean) {
        reading.minimum = snd_ctl_elem_info_get_min(info.get());
        // Keeps the maximum from falling below the minimum, which std::clamp in write requires: a
        // reported range of 5 to 3 becomes 5 to 5.
        reading.maximum = std::max(reading.minimum, snd_ctl_elem_info_get_max(info.get()));
    }
    reading.value = allocate<ElementValue>(snd_ctl_elem_value_malloc);
    if (!reading.value) {
        reading.error = -ENOMEM;
        return reading;
    }
    snd_ctl_elem_value_set_id(reading.value.get(), id);
    if (const int error = snd_ctl_elem_read(handle, reading.value.get()); error < 0)
        reading.error = error;
    return reading;
}
}

void AlsaCard::CloseControl::operator()(snd_ctl_t *handle) const
{
    // A deleter cannot return an error, so a failed close can only be said.
    if (const int error = snd_ctl_close(handle); error < 0)
        sayLine("the ALSA card " + deviceName + " cannot be closed: " + alsaErrorText(error));
}

void AlsaCard::FreeCardInfo::operator()(snd_ctl_card_info_t *info) const
{
    snd_ctl_card_info_free(info);
}

std::string AlsaOpenFailure::text() const
{
    std::string text = alsaErrorText(error);
    if (!detail.empty())
        text += " (alsa-lib: " + detail + ')';
    return text;
}

AlsaCard::Opening AlsaCard::open(const std::string &deviceName)
{
    // Lives through all the steps below, so that failure can add the messages held at the moment a
    // step fails.
    const AlsaErrorCapture capture;
    const auto failure = [&](int error) { return Opening{nullptr, {deviceName, error, capture.messages()}}; };

    snd_ctl_t *opened = nullptr;
    if (const int error = snd_ctl_open(&opened, deviceName.c_str(), 0); error < 0)
        return failure(error);
    // From here on each early return closes the device through the handle's deleter.
    Handle handle(opened, CloseControl{deviceName});

    auto info = allocate<CardInfo>(snd_ctl_card_info_malloc);
    if (!info)
        return failure(-ENOMEM);
    if (const int error = snd_ctl_card_info(handle.get(), info.get()); error < 0)
        return failure(error);

    auto elements = std::make_shared<AlsaElementTable>();
    if (const int error = elements->list(handle.get()); error < 0)
        return failure(error);
    // The constructor is private, so std::make_unique could not call it.
    return {std::unique_ptr<AlsaCard>(new AlsaCard(deviceName, std::move(handle), std::move(info), std::move(elements))), {}};
}

AlsaCard::AlsaCard(std::string deviceName, Handle handle, CardInfo info, std::shared_ptr<AlsaElementTable> elements)
    : m_deviceName(std::move(deviceName))
    , m_handle(std::move(handle))
    , m_info(std::move(info))
    , m_elements(std::move(elements))
{
}

int AlsaCard::number() const
{
    return snd_ctl_card_info_get_card(m_info.get());
}

std::string AlsaCard::id() const
{
    // Uses the same bound as describe, the room of the field in TCardInfo.
    return std::string(boundedText(m_info.get(), snd_ctl_card_info_get_id(m_info.get()), sizeof TCardInfo::Id));
}

std::string AlsaCard::driver() const
{
    return std::string(boundedText(m_info.get(), snd_ctl_card_info_get_driver(m_info.get()), sizeof TCardInfo::Driver));
}

std::string AlsaCard::name() const
{
    return std::string(boundedText(m_info.get(), snd_ctl_card_info_get_name(m_info.get()), sizeof TCardInfo::Name));
}

std::string AlsaCard::text() const
{
    return "card " + std::to_string(number()) + ' ' + id() + " \"" + name() + '"';
}

const snd_ctl_elem_id_t *AlsaCard::element(std::int32_t id) const
{
    // After a new listing a position may belong to another element, so scales kept by position
    // must go before the identifier is looked up.
    if (m_elements->listing() != m_scalesListing) {
        m_scales = AlsaCardScales();
        m_scalesListing = m_elements->listing();
    }
    return m_elements->element(id);
}

std::int32_t AlsaCard::find(const char *name) const
{
    // Asks the table directly; the scales of an older listing are dropped at the next call of
    // element.
    return m_elements->find(name);
}

void AlsaCard::sayMissingControls() const
{
    sayMissing(text(), *m_elements);
}

std::string AlsaCard::elementName(std::int32_t id) const
{
    const snd_ctl_elem_id_t *const elementId = element(id);
    return elementId ? std::string(snd_ctl_elem_id_get_name(elementId)) : std::string();
}

AlsaAccess AlsaCard::read(std::int32_t id, std::int32_t index) const
{
    const snd_ctl_elem_id_t *const elementId = element(id);
    if (!elementId)
        return {-ENOENT, true};
    const Reading reading = readElement(m_handle.get(), elementId, index);
    if (reading.error < 0)
        return {reading.error, true};
    const snd_ctl_elem_value_t *const value = reading.value.get();
    // An integer element may hold a negative value, so the sign does not tell an error: -10 with
    // failed unset is a value.
    return {std::int32_t(reading.isBoolean ? snd_ctl_elem_value_get_boolean(value, reading.channel)
                                           : snd_ctl_elem_value_get_integer(value, reading.channel)),
            false};
}

// A value outside the range is no error: with a range of 0 to 31, 40 is written as 31, and any
// positive value switches a boolean on.
AlsaAccess AlsaCard::write(std::int32_t id, std::int32_t value, std::int32_t index) const
{
    const snd_ctl_elem_id_t *const elementId = element(id);
    if (!elementId)
        return {-ENOENT, true};
    // Read first so the element's other values are written back as they are.
    const Reading reading = readElement(m_handle.get(), elementId, index);
    if (reading.error < 0)
        return {reading.error, true};
    // Held to the range: the card's own registers would keep only the low bits.
    const long clamped = std::clamp(long(value), reading.minimum, reading.maximum);
    if (reading.isBoolean)
        snd_ctl_elem_value_set_boolean(reading.value.get(), reading.channel, clamped);
    else
        snd_ctl_elem_value_set_integer(reading.value.get(), reading.channel, clamped);
    // A driver may report "changed" with a positive result; only a negative one is a failure.
    const int result = snd_ctl_elem_write(m_handle.get(), reading.value.get());
    // A positive result is dropped, so a successful write gives 0 whether or not the value
    // changed.
    return result < 0 ? AlsaAccess{result, true} : AlsaAccess{};
}

std::int32_t AlsaCard::describe(TCardInfo *info) const
{
    const snd_ctl_card_info_t *const cardInfo = m_info.get();
    // Zeroed first, so the reserved bytes do not carry stray memory to the caller. info must not
    // be null, as it is assigned without a test.
    TCardInfo filled{};
    filled.CardType = number();
    copyIntoRoom(filled.Id, boundedText(cardInfo, snd_ctl_card_info_get_id(cardInfo), sizeof filled.Id));
    copyIntoRoom(filled.Driver, boundedText(cardInfo, snd_ctl_card_info_get_driver(cardInfo), sizeof filled.Driver));
    copyIntoRoom(filled.Name, boundedText(cardInfo, snd_ctl_card_info_get_name(cardInfo), sizeof filled.Name));
    copyIntoRoom(filled.LongName, boundedText(cardInfo, snd_ctl_card_info_get_longname(cardInfo), sizeof filled.LongName));
    copyIntoRoom(filled.MixerName, boundedText(cardInfo, snd_ctl_card_info_get_mixername(cardInfo), sizeof filled.MixerName));
    *info = filled;
    return 0;
}

std::unique_ptr<CardWatcher> AlsaCard::watch() const
{
    // The watcher gets the card's text as it is now and no pointer to the card. When it lists the
    // shared table anew, the card notices through the listing number at its next access.
    return std::make_unique<AlsaCardWatcher>(m_handle, m_deviceName, text(), m_elements);
}
