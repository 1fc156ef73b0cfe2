/*
 * Reads and writes a sound card's elements through alsa-lib's control interface. Opening a card
 * copies the identifiers of its elements into a table, and find turns a name into a position in it
 * plus one, which read and write then take. Both go through readElement, which checks the
 * element's type, picks the value to address and fetches the current values; write changes one of
 * them and sends the whole set back. Failures come back as negative error codes, and the handle
 * and alsa-lib's objects are released by unique_ptr deleters.
 */
#include "AlsaCard.h"

#include "CardInfoRoom.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace
{
// Turns one of alsa-lib's free functions into a deleter type, so each early return below still
// releases its object.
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
using ElementList = std::unique_ptr<snd_ctl_elem_list_t, Release<snd_ctl_elem_list_free>>;
using CardInfo = std::unique_ptr<snd_ctl_card_info_t, Release<snd_ctl_card_info_free>>;

// Wraps alsa-lib's allocators, which hand the object back through a pointer argument, so that the
// result has an owner at once.
template<typename Pointer, typename Object>
Pointer allocate(int (*allocator)(Object **))
{
    // Starts as null so that a caller can test the result, as describe does.
    Object *object = nullptr;
    allocator(&object);
    return Pointer(object);
}

// One element as read for one access: its values, the channel that the value
// index addresses and the range that a write is held to.
struct Reading {
    // Zero or a negative error code; the other members are to be used only when it is zero.
    std::int32_t error = 0;
    bool isBoolean = false;
    unsigned int channel = 0;
    // The defaults 0 and 1 are the range of a boolean element; an integer element replaces them
    // with its own.
    long minimum = 0;
    long maximum = 1;
    ElementValue value;
};

Reading readElement(snd_ctl_t *handle, const snd_ctl_elem_id_t *id, std::int32_t index)
{
    Reading reading;
    // Must come before the cast to unsigned below, where -1 would turn into a huge index and end
    // up at the last value.
    if (index < 0) {
        reading.error = -EINVAL;
        return reading;
    }
    const auto info = allocate<ElementInfo>(snd_ctl_elem_info_malloc);
    // The identifier tells snd_ctl_elem_info which element to look up, so it has to be set before
    // the call.
    snd_ctl_elem_info_set_id(info.get(), id);
    if (const int error = snd_ctl_elem_info(handle, info.get()); error < 0) {
        reading.error = error;
        return reading;
    }
    const snd_ctl_elem_type_t type = snd_ctl_elem_info_get_type(info.get());
    const unsigned int count = snd_ctl_elem_info_get_count(info.get());
    // Other types, such as enumerated ones, are refused. The test for a count of zero also keeps
    // count - 1 below from wrapping round.
    if ((type != SND_CTL_ELEM_TYPE_INTEGER && type != SND_CTL_ELEM_TYPE_BOOLEAN) || count == 0) {
        reading.error = -EINVAL;
        return reading;
    }
    reading.isBoolean = type == SND_CTL_ELEM_TYPE_BOOLEAN;
    // A single switch serves both side boxes: a larger index reaches the last value.
    reading.channel = std::min(static_cast<unsigned int>(index), count - 1);
    if (!reading.isBoolean) {
        reading.minimum = snd_ctl_elem_info_get_min(info.get());
        // Keeps the maximum from falling below the minimum, since std::clamp in write requires an
        // ordered range.
        reading.maximum = std::max(reading.minimum, snd_ctl_elem_info_get_max(info.get()));
    }
    reading.value = allocate<ElementValue>(snd_ctl_elem_value_malloc);
    // As with the information, the element is chosen by the identifier set before the read.
    snd_ctl_elem_value_set_id(reading.value.get(), id);
    if (const int error = snd_ctl_elem_read(handle, reading.value.get()); error < 0)
        reading.error = error;
    return reading;
}
}

void AlsaCard::CloseControl::operator()(snd_ctl_t *handle) const
{
    snd_ctl_close(handle);
}

void AlsaCard::FreeId::operator()(snd_ctl_elem_id_t *id) const
{
    snd_ctl_elem_id_free(id);
}

std::unique_ptr<AlsaCard> AlsaCard::open(const std::string &deviceName)
{
    snd_ctl_t *handle = nullptr;
    if (snd_ctl_open(&handle, deviceName.c_str(), 0) < 0)
        return nullptr;
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    return std::unique_ptr<AlsaCard>(new AlsaCard(handle));
}

// Lists in two passes: the first call, with no room for identifiers, only learns the count, and
// the second fills the room made for that many. If listing fails the table stays empty, and find
// then gives -ENOENT for any name.
AlsaCard::AlsaCard(snd_ctl_t *handle)
    : m_handle(handle)
{
    const auto list = allocate<ElementList>(snd_ctl_elem_list_malloc);
    if (snd_ctl_elem_list(handle, list.get()) < 0)
        return;
    if (snd_ctl_elem_list_alloc_space(list.get(), snd_ctl_elem_list_get_count(list.get())) < 0)
        return;
    if (snd_ctl_elem_list(handle, list.get()) >= 0) {
        // Counts the identifiers actually delivered, which is what may be fetched by position.
        const unsigned int used = snd_ctl_elem_list_get_used(list.get());
        m_elements.reserve(used);
        for (unsigned int position = 0; position < used; ++position) {
            snd_ctl_elem_id_t *id = nullptr;
            // Stopping rather than skipping keeps the table without gaps; the elements before this
            // one stay usable.
            if (snd_ctl_elem_id_malloc(&id) < 0)
                break;
            // The table takes ownership first; the identifier is then filled in through the raw
            // pointer.
            m_elements.emplace_back(id);
            snd_ctl_elem_list_get_id(list.get(), position, id);
        }
    }
    // Frees the room for identifiers, which is separate from the list object. The table holds
    // copies, so it is not affected.
    snd_ctl_elem_list_free_space(list.get());
}

const snd_ctl_elem_id_t *AlsaCard::element(std::int32_t id) const
{
    // Identifiers run from 1 to the table's size: 1 gives position 0, while 0, negative numbers
    // and larger ones give nullptr.
    return id >= 1 && std::size_t(id) <= m_elements.size() ? m_elements[std::size_t(id) - 1].get() : nullptr;
}

std::int32_t AlsaCard::find(const char *name) const
{
    if (!name)
        return -ENOENT;
    // The interface and index are compared as well as the name, because elements of one name may
    // differ in just those.
    const auto found = std::find_if(m_elements.begin(), m_elements.end(), [name](const ElementId &id) {
        return snd_ctl_elem_id_get_interface(id.get()) == SND_CTL_ELEM_IFACE_MIXER && snd_ctl_elem_id_get_index(id.get()) == 0
            && std::strcmp(snd_ctl_elem_id_get_name(id.get()), name) == 0;
    });
    // The added one makes each identifier positive, so it cannot be confused with an error code: a
    // match at position 0 gives 1.
    return found == m_elements.end() ? -ENOENT : std::int32_t(found - m_elements.begin()) + 1;
}

std::int32_t AlsaCard::read(std::int32_t id, std::int32_t index) const
{
    const snd_ctl_elem_id_t *const elementId = element(id);
    if (!elementId)
        return -ENOENT;
    const Reading reading = readElement(m_handle.get(), elementId, index);
    if (reading.error < 0)
        return reading.error;
    const snd_ctl_elem_value_t *const value = reading.value.get();
    return std::int32_t(reading.isBoolean ? snd_ctl_elem_value_get_boolean(value, reading.channel)
                                          : snd_ctl_elem_value_get_integer(value, reading.channel));
}

std::int32_t AlsaCard::write(std::int32_t id, std::int32_t value, std::int32_t index) const
{
    const snd_ctl_elem_id_t *const elementId = element(id);
    if (!elementId)
        return -ENOENT;
    // Read first so the element's other values are written back as they are.
    const Reading reading = readElement(m_handle.get(), elementId, index);
    // Without the current values nothing is written, as the other channels would be overwritten
    // with unknown ones.
    if (reading.error < 0)
        return reading.error;
    // Held to the range: the card's own registers would keep only the low bits.
    const long clamped = std::clamp(long(value), reading.minimum, reading.maximum);
    // The value is in range by now: 5 for a boolean has become 1, and 40 for an integer element of
    // 0 to 31 has become 31.
    if (reading.isBoolean)
        snd_ctl_elem_value_set_boolean(reading.value.get(), reading.channel, clamped);
    else
        snd_ctl_elem_value_set_integer(reading.value.get(), reading.channel, clamped);
    // A driver may report "changed" with a positive result; only a negative one is a failure.
    const int result = snd_ctl_elem_write(m_handle.get(), reading.value.get());
    return result < 0 ? result : 0;
}

std::int32_t AlsaCard::describe(std::int32_t number, TCardInfo *info) const
{
    const auto cardInfo = allocate<CardInfo>(snd_ctl_card_info_malloc);
    if (!cardInfo)
        return -ENOMEM;
    if (const int error = snd_ctl_card_info(m_handle.get(), cardInfo.get()); error < 0)
        return error;

    // A plugin may fill a text's whole field with no NUL. The texts lie inside
    // the information object, so a text is read no further than the room it goes
    // into and never past the object's end.
    const char *const end = reinterpret_cast<const char *>(cardInfo.get()) + snd_ctl_card_info_sizeof();
    // One character of the room is left for the NUL, so a room of 16 reads at most 15. This needs
    // room to be at least 1.
    const auto text = [end](const char *from, std::size_t room) {
        return std::string_view(from, strnlen(from, std::min(room - 1, std::size_t(end - from))));
    };
    // Built up apart from the caller's object, which therefore stays as it was when an earlier
    // step fails.
    TCardInfo filled{};
    filled.CardType = number;
    copyIntoRoom(filled.Id, text(snd_ctl_card_info_get_id(cardInfo.get()), sizeof filled.Id));
    copyIntoRoom(filled.Driver, text(snd_ctl_card_info_get_driver(cardInfo.get()), sizeof filled.Driver));
    copyIntoRoom(filled.Name, text(snd_ctl_card_info_get_name(cardInfo.get()), sizeof filled.Name));
    copyIntoRoom(filled.LongName, text(snd_ctl_card_info_get_longname(cardInfo.get()), sizeof filled.LongName));
    copyIntoRoom(filled.MixerName, text(snd_ctl_card_info_get_mixername(cardInfo.get()), sizeof filled.MixerName));
    *info = filled;
    return 0;
}
