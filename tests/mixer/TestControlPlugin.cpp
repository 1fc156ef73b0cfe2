// A control device in user space for the ALSA backend's tests: an SB Live! 5.1
// as alsa-lib would show it, with the real card's single-valued switches, a few
// elements the panel does not use, and no particular order. Values live as long
// as the device is open. Writes outside an element's range are refused, so a
// backend that does not clamp is caught.

#include <alsa/asoundlib.h>
#include <alsa/control_external.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Serves a fixed table of mixer elements to alsa-lib through the callbacks of its external control
// plugin interface. The open function at the end reads the configuration, makes one TestCard with
// the initial values and hands it to alsa-lib, which from then on calls the callbacks. An
// element's position in the table is its key: findElement gives it out, and the attribute, range,
// read and write callbacks use it to index both the table and the card's values. Closing the
// handle frees the card.
struct Element {
    snd_ctl_elem_iface_t interface;
    const char *name;
    unsigned int index;
    bool isBoolean;
    unsigned int count;
    long minimum;
    long maximum;
    long initial;
};

// The order is both the listing order and the key, so values and lookups follow any reordering.
// Two elements named like the Master volume, one of the card interface (0 to 5) and one of index
// 1, stand before the ordinary one, so a client that goes by the name alone picks the wrong one.
constexpr Element Elements[] = {
    {SND_CTL_ELEM_IFACE_CARD, "Master Playback Volume", 0, false, 1, 0, 5, 5},
    {SND_CTL_ELEM_IFACE_MIXER, "Tone Control - Switch", 0, true, 1, 0, 1, 0},
    {SND_CTL_ELEM_IFACE_MIXER, "Master Playback Volume", 1, false, 2, 0, 31, 7},
    {SND_CTL_ELEM_IFACE_MIXER, "Wave LFE Playback Volume", 0, false, 1, 0, 100, 100},
    {SND_CTL_ELEM_IFACE_MIXER, "3D Control Sigmatel - Depth", 0, false, 1, 0, 3, 0},
    {SND_CTL_ELEM_IFACE_MIXER, "Master Playback Switch", 0, true, 1, 0, 1, 1},
    {SND_CTL_ELEM_IFACE_MIXER, "Master Playback Volume", 0, false, 2, 0, 31, 20},
    {SND_CTL_ELEM_IFACE_MIXER, "CD Playback Switch", 0, true, 1, 0, 1, 1},
    {SND_CTL_ELEM_IFACE_MIXER, "CD Playback Volume", 0, false, 2, 0, 31, 20},
    {SND_CTL_ELEM_IFACE_MIXER, "Aux Playback Switch", 0, true, 1, 0, 1, 1},
    {SND_CTL_ELEM_IFACE_MIXER, "Aux Playback Volume", 0, false, 2, 0, 31, 20},
    {SND_CTL_ELEM_IFACE_MIXER, "Wave Playback Volume", 0, false, 2, 0, 100, 100},
    {SND_CTL_ELEM_IFACE_MIXER, "Wave Center Playback Volume", 0, false, 1, 0, 100, 100},
    {SND_CTL_ELEM_IFACE_MIXER, "Wave Surround Playback Volume", 0, false, 2, 0, 100, 100},
    {SND_CTL_ELEM_IFACE_MIXER, "3D Control - Switch", 0, true, 1, 0, 1, 0},
};
constexpr unsigned int ElementCount = sizeof Elements / sizeof Elements[0];
// Must be no less than the largest count in the table, as reads and writes copy that many values
// from or to a row of this length.
constexpr unsigned int MaxCount = 2;

struct TestCard {
    snd_ctl_ext_t ext{};
    // One row per element in the table's order. An element with a count of 1 uses only the first
    // slot.
    std::array<std::array<long, MaxCount>, ElementCount> values{};
};

// Works only after private_data is set, which the open function does before alsa-lib can call
// back.
TestCard &cardOf(snd_ctl_ext_t *ext)
{
    return *static_cast<TestCard *>(ext->private_data);
}

// Fills a card information field as a driver does that uses the whole field: a
// text of the field's size or more leaves no NUL inside it.
template<std::size_t Size>
void fillField(char (&field)[Size], const char *text)
{
    // Clearing first leaves NULs after a shorter text: "Live" in a 16-byte field is 4 characters
    // and 12 zero bytes.
    std::memset(field, 0, Size);
    std::memcpy(field, text, std::min(std::strlen(text), Size));
}

void closeCard(snd_ctl_ext_t *ext)
{
    // ext is a member of the card deleted here, so neither it nor the reference may be used
    // afterwards.
    delete &cardOf(ext);
}

int elementCount(snd_ctl_ext_t *)
{
    return int(ElementCount);
}

int listElement(snd_ctl_ext_t *, unsigned int offset, snd_ctl_elem_id_t *id)
{
    // Offsets run from 0 to ElementCount - 1.
    if (offset >= ElementCount)
        return -EINVAL;
    snd_ctl_elem_id_set_interface(id, Elements[offset].interface);
    snd_ctl_elem_id_set_name(id, Elements[offset].name);
    snd_ctl_elem_id_set_index(id, Elements[offset].index);
    return 0;
}

snd_ctl_ext_key_t findElement(snd_ctl_ext_t *, const snd_ctl_elem_id_t *id)
{
    for (unsigned int position = 0; position < ElementCount; ++position) {
        const Element &element = Elements[position];
        // Interface, index and name must all agree. The mixer's "Master Playback Volume" of index
        // 0 passes over position 0 (other interface) and position 2 (index 1) and is found at 6.
        if (snd_ctl_elem_id_get_interface(id) == element.interface && snd_ctl_elem_id_get_index(id) == element.index
            && std::strcmp(snd_ctl_elem_id_get_name(id), element.name) == 0)
            return position;
    }
    return SND_CTL_EXT_KEY_NOT_FOUND;
}

// The key is used as an index without a check, here and in the three callbacks below: it has to be
// one that findElement returned.
int getAttribute(snd_ctl_ext_t *, snd_ctl_ext_key_t key, int *type, unsigned int *access, unsigned int *count)
{
    *type = Elements[key].isBoolean ? SND_CTL_ELEM_TYPE_BOOLEAN : SND_CTL_ELEM_TYPE_INTEGER;
    *access = SND_CTL_EXT_ACCESS_READWRITE;
    *count = Elements[key].count;
    return 0;
}

int getIntegerInfo(snd_ctl_ext_t *, snd_ctl_ext_key_t key, long *minimum, long *maximum, long *step)
{
    *minimum = Elements[key].minimum;
    *maximum = Elements[key].maximum;
    *step = 1;
    return 0;
}

int readInteger(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    // Copies only as many values as the element has, so one value for "Wave LFE Playback Volume"
    // and two for "Wave Playback Volume".
    std::copy_n(cardOf(ext).values[key].begin(), Elements[key].count, value);
    return 0;
}

int writeInteger(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    const Element &element = Elements[key];
    // All channels are checked before any is stored, so a refused write changes nothing: {20, 32}
    // for the Master leaves its left channel as it was too.
    if (std::any_of(value, value + element.count, [&element](long v) { return v < element.minimum || v > element.maximum; }))
        return -EINVAL;
    auto &stored = cardOf(ext).values[key];
    // Has to be worked out before the copy, which would make both sides equal. Writing {20, 20}
    // over the Master's initial values gives 0, {20, 21} gives 1.
    const bool changed = !std::equal(value, value + element.count, stored.begin());
    std::copy_n(value, element.count, stored.begin());
    // Like a kernel driver: 1 when a value changed.
    return changed ? 1 : 0;
}

int readEvent(snd_ctl_ext_t *, snd_ctl_elem_id_t *, unsigned int *)
{
    // No event is ever pending: this card does not tell its clients about changes.
    return -EAGAIN;
}

// Each open card keeps a pointer to this table, so it has static storage. Callbacks not set here
// stay null.
const snd_ctl_ext_callback_t Callbacks = [] {
    snd_ctl_ext_callback_t callbacks{};
    callbacks.close = closeCard;
    callbacks.elem_count = elementCount;
    callbacks.elem_list = listElement;
    callbacks.find_elem = findElement;
    callbacks.get_attribute = getAttribute;
    callbacks.get_integer_info = getIntegerInfo;
    callbacks.read_integer = readInteger;
    callbacks.write_integer = writeInteger;
    callbacks.read_event = readEvent;
    return callbacks;
}();
}

extern "C" {

// Configuration: card (only 0 exists), and the card information texts id,
// driver, name, longname and mixername.
SND_CTL_PLUGIN_DEFINE_FUNC(tarvendoquil_test)
{
    (void)root;
    long cardNumber = 0;
    // Defaults, in the same order as textKeys, since a key's position there selects the text to
    // replace.
    const char *texts[5] = {"Live", "EMU10K1", "SB Live! 5.1", "SB Live! 5.1 at 0xd800, irq 11", "SigmaTel STAC9721,23"};
    const char *const textKeys[5] = {"id", "driver", "name", "longname", "mixername"};

    snd_config_iterator_t position;
    snd_config_iterator_t next;
    snd_config_for_each(position, next, conf)
    {
        snd_config_t *const entry = snd_config_iterator_entry(position);
        const char *key = nullptr;
        if (snd_config_get_id(entry, &key) < 0 || std::strcmp(key, "comment") == 0 || std::strcmp(key, "type") == 0)
            continue;
        if (std::strcmp(key, "card") == 0) {
            if (snd_config_get_integer(entry, &cardNumber) < 0)
                return -EINVAL;
            continue;
        }
        const auto textKey = std::find_if(std::begin(textKeys), std::end(textKeys), [key](const char *k) { return std::strcmp(k, key) == 0; });
        // The order of the two tests matters: for an unknown key the position would be 5, one past
        // the end of texts. An unknown key and a value that is no string are both refused.
        if (textKey == std::end(textKeys) || snd_config_get_string(entry, &texts[textKey - std::begin(textKeys)]) < 0)
            return -EINVAL;
    }
    if (cardNumber != 0)
        return -ENODEV;

    // Owned here until the handle takes over, so the error return below frees it.
    auto card = std::make_unique<TestCard>();
    for (unsigned int element = 0; element < ElementCount; ++element)
        card->values[element].fill(Elements[element].initial);
    card->ext.version = SND_CTL_EXT_VERSION;
    card->ext.card_idx = int(cardNumber);
    fillField(card->ext.id, texts[0]);
    fillField(card->ext.driver, texts[1]);
    fillField(card->ext.name, texts[2]);
    fillField(card->ext.longname, texts[3]);
    fillField(card->ext.mixername, texts[4]);
    // There is no descriptor to wait on, in keeping with readEvent.
    card->ext.poll_fd = -1;
    card->ext.callback = &Callbacks;
    card->ext.private_data = card.get();

    if (const int error = snd_ctl_ext_create(&card->ext, name, mode); error < 0)
        return error;
    *handlep = card->ext.handle;
    // From here on the handle owns the card; closeCard frees it.
    card.release();
    return 0;
}

// Exports the symbol by which alsa-lib finds the open function when it loads the plugin; the name
// must be the one given to the definition above.
SND_CTL_PLUGIN_SYMBOL(tarvendoquil_test)
}
