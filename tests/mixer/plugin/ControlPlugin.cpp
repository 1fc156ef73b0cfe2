// SPDX-License-Identifier: GPL-2.0-or-later
// A control device in user space for the tests of the ALSA backend and of the
// whole panel: a sound card as alsa-lib shows it, of one of the shapes of
// PluginCardShapes, with its values in PluginCardValues.
//
// Configuration (every key but type optional):
//   card N             ALSA's number of the card (0)
//   shape S            contract, live, onboard or scales (contract)
//   stereo_switches B  the live card's CD and Aux switches with a value per side (false)
//   without [ ... ]    names of elements the card lacks
//   unscaled [ ... ]   names of elements that report no dB scale
//   silent_adds [ ... ] names of elements whose coming back is reported with no
//                      ADD event, as a driver that re-creates a group of
//                      elements and announces only some of them
//   tlv_log PATH       a file that gets one line, the element's name, for every TLV read; empty: none
//   state PATH         the state file that shares the values; empty: none
//   write_log PATH     a file that gets one line for every write received; empty: none
//   refused_write NAME an element whose writes give -EPERM, as a locked one does (none)
//   failed_read NAME   an element whose reads give -EIO, as a failing codec's do (none)
//   failures PATH      a file naming, one per line, "read NAME ERROR" or "write NAME
//                      ERROR" (ERROR one of EIO, EPERM, EBUSY, ENODEV): the
//                      accesses that fail for now, read at every access (none)
//   removed PATH       a file naming the elements that the card lacks for now,
//                      one per line, as a driver that re-creates them (none)
//   id, driver, name, longname, mixername   the card information's texts
//
// With a state file the card reports changes as a kernel driver does, its own
// process's writes among them: a subscriber is told of every element removed
// or added since it was told last, and of every element whose values in the
// file differ from those it was told last, woken through an
// inotify descriptor on the file's folder. Removing that folder makes the card
// go away as an unplugged one does: its descriptor stays readable for ever and
// reports an error, reading an event gives -ENODEV.

#include "tests/mixer/plugin/PluginCardPresence.h"
#include "tests/mixer/plugin/PluginCardScales.h"
#include "tests/mixer/plugin/PluginCardShapes.h"
#include "tests/mixer/plugin/PluginCardValues.h"

#include <alsa/asoundlib.h>
#include <alsa/control_external.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
struct PluginCard {
    PluginCard(std::vector<PluginElement> shape, std::vector<PluginTlv> tlvs, std::string statePath, std::string writeLogPath,
             std::string tlvLogPath, std::string removedPath)
        : elements(std::move(shape))
        , scales(std::move(tlvs))
        , tlvLog(std::move(tlvLogPath))
        , values(elements, statePath)
        , presence(elements, std::move(removedPath))
        , reported(elements.size())
        , reportedPresent(presence.all())
        , writeLog(std::move(writeLogPath))
        , notices(watchFolderOf(statePath))
    {
    }
    ~PluginCard()
    {
        if (notices >= 0)
            ::close(notices);
    }
    PluginCard(const PluginCard &) = delete;
    PluginCard &operator=(const PluginCard &) = delete;

    // A descriptor that becomes readable when a file is renamed into the state
    // file's folder, or the folder goes; -1 without a state file.
    static int watchFolderOf(const std::string &statePath)
    {
        if (statePath.empty())
            return -1;
        const std::string::size_type slash = statePath.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : statePath.substr(0, std::max<std::size_t>(slash, 1));
        const int descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (descriptor >= 0 && ::inotify_add_watch(descriptor, folder.c_str(), IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
            ::close(descriptor);
            return -1;
        }
        return descriptor;
    }

    // Reads what the descriptor holds; the folder's going makes the card gone.
    void takeNotices()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        while (!gone && notices >= 0 && (got = ::read(notices, buffer, sizeof buffer)) > 0) {
            for (const char *at = buffer; at < buffer + got;) {
                const auto *const notice = reinterpret_cast<const inotify_event *>(at);
                gone = gone || (notice->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0;
                at += sizeof(inotify_event) + notice->len;
            }
        }
        if (gone)
            stayReadable();
    }

    // As an unplugged card's descriptor: readable from now on, whatever is
    // done with it, so a client that keeps polling it would never rest.
    void stayReadable()
    {
        if (readableForEver)
            return;
        readableForEver = true;
        const int forever = ::eventfd(1, EFD_CLOEXEC | EFD_NONBLOCK);
        if (forever >= 0) {
            ::dup2(forever, notices);
            ::close(forever);
        }
    }

    snd_ctl_ext_t ext{};
    const std::vector<PluginElement> elements;
    // Per element; empty: no TLV.
    const std::vector<PluginTlv> scales;
    const std::string tlvLog;
    PluginCardValues values;
    PluginCardPresence presence;
    // What the subscriber was told last, per element.
    std::vector<PluginCardValues::Values> reported;
    std::vector<bool> reportedPresent;
    const std::string writeLog;
    const int notices;
    bool gone = false;
    bool readableForEver = false;
    // Names of elements that fail, as configured.
    std::string refusedWrite;
    std::string failedRead;
    std::string failuresPath;
    std::vector<std::string> silentAdds;
};

// The error code with which the failures file makes this access of that
// element fail now; 0 when it does not.
int configuredFailure(const PluginCard &card, const char *access, const std::string &name)
{
    if (card.failuresPath.empty())
        return 0;
    std::FILE *const file = std::fopen(card.failuresPath.c_str(), "r");
    if (!file)
        return 0;
    constexpr std::pair<const char *, int> Errors[] = {{"EIO", EIO}, {"EPERM", EPERM}, {"EBUSY", EBUSY}, {"ENODEV", ENODEV}};
    char line[512];
    int error = 0;
    while (error == 0 && std::fgets(line, sizeof line, file)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const std::string prefix = std::string(access) + ' ' + name + ' ';
        if (text.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string code = text.substr(prefix.size());
        for (const auto &[known, value] : Errors)
            if (code == known)
                error = value;
    }
    std::fclose(file);
    return error;
}

PluginCard &cardOf(snd_ctl_ext_t *ext)
{
    return *static_cast<PluginCard *>(ext->private_data);
}

// Fills a card information field as a driver does that uses the whole field: a
// text of the field's size or more leaves no NUL inside it.
template<std::size_t Size>
void fillField(char (&field)[Size], const std::string &text)
{
    std::memset(field, 0, Size);
    std::memcpy(field, text.data(), std::min(text.size(), Size));
}

// What the card keeps of a written value.
long keptValue(const PluginElement &element, long value)
{
    if (value >= element.minimum && value <= element.maximum)
        return value;
    return element.outOfRange == OutOfRange::Mask ? value & element.maximum : std::clamp(value, element.minimum, element.maximum);
}

void closeCard(snd_ctl_ext_t *ext)
{
    delete &cardOf(ext);
}

int elementCount(snd_ctl_ext_t *ext)
{
    PluginCard &card = cardOf(ext);
    card.presence.reload();
    return int(card.presence.count());
}

void setId(snd_ctl_elem_id_t *id, const PluginElement &element)
{
    snd_ctl_elem_id_set_interface(id, element.interface);
    snd_ctl_elem_id_set_name(id, element.name.c_str());
    snd_ctl_elem_id_set_index(id, element.index);
}

int listElement(snd_ctl_ext_t *ext, unsigned int offset, snd_ctl_elem_id_t *id)
{
    const PluginCard &card = cardOf(ext);
    const std::optional<unsigned int> element = card.presence.elementAt(offset);
    if (!element)
        return -EINVAL;
    setId(id, card.elements[*element]);
    return 0;
}

snd_ctl_ext_key_t findElement(snd_ctl_ext_t *ext, const snd_ctl_elem_id_t *id)
{
    PluginCard &card = cardOf(ext);
    const std::vector<PluginElement> &elements = card.elements;
    const auto found = std::find_if(elements.begin(), elements.end(), [id](const PluginElement &element) {
        return snd_ctl_elem_id_get_interface(id) == element.interface && snd_ctl_elem_id_get_index(id) == element.index
            && element.name == snd_ctl_elem_id_get_name(id);
    });
    card.presence.reload();
    if (found == elements.end() || !card.presence.has(unsigned(found - elements.begin())))
        return SND_CTL_EXT_KEY_NOT_FOUND;
    return snd_ctl_ext_key_t(found - elements.begin());
}

int getAttribute(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, int *type, unsigned int *access, unsigned int *count)
{
    const PluginElement &element = cardOf(ext).elements[key];
    *type = element.isBoolean ? SND_CTL_ELEM_TYPE_BOOLEAN : SND_CTL_ELEM_TYPE_INTEGER;
    *access = SND_CTL_EXT_ACCESS_READWRITE;
    if (!cardOf(ext).scales[key].empty())
        *access |= SND_CTL_EXT_ACCESS_TLV_READ | SND_CTL_EXT_ACCESS_TLV_CALLBACK;
    *count = element.count;
    return 0;
}

int getIntegerInfo(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *minimum, long *maximum, long *step)
{
    const PluginElement &element = cardOf(ext).elements[key];
    *minimum = element.minimum;
    *maximum = element.maximum;
    *step = 1;
    return 0;
}

int readTlv(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, int operation, unsigned int /*numid*/, unsigned int *tlv, unsigned int room)
{
    const PluginCard &card = cardOf(ext);
    const PluginTlv &scale = card.scales[key];
    if (operation != 0 || scale.empty())
        return -ENXIO;
    if (room < scale.size() * sizeof(unsigned int))
        return -ENOMEM;
    std::copy(scale.begin(), scale.end(), tlv);
    if (!card.tlvLog.empty()) {
        if (std::FILE *const log = std::fopen(card.tlvLog.c_str(), "a")) {
            std::fprintf(log, "%s\n", card.elements[key].name.c_str());
            std::fclose(log);
        }
    }
    return 0;
}

int readInteger(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    PluginCard &card = cardOf(ext);
    if (card.elements[key].name == card.failedRead)
        return -EIO;
    if (const int error = configuredFailure(card, "read", card.elements[key].name))
        return -error;
    // Another process may have written since.
    card.values.reload();
    std::copy_n(card.values.values(key).begin(), card.elements[key].count, value);
    return 0;
}

// One line per write received, by whom: pid, interface, name, index, values.
void logWrite(const PluginCard &card, const PluginElement &element, const long *value)
{
    if (card.writeLog.empty())
        return;
    std::string line = std::to_string(::getpid()) + '\t' + snd_ctl_elem_iface_name(element.interface) + '\t' + element.name + '\t'
        + std::to_string(element.index);
    for (unsigned int channel = 0; channel < element.count; ++channel)
        line += '\t' + std::to_string(value[channel]);
    line += '\n';
    if (std::FILE *const log = std::fopen(card.writeLog.c_str(), "a")) {
        std::fputs(line.c_str(), log);
        std::fclose(log);
    }
}

int writeInteger(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    PluginCard &card = cardOf(ext);
    const PluginElement &element = card.elements[key];
    logWrite(card, element, value);
    if (element.name == card.refusedWrite)
        return -EPERM;
    if (const int error = configuredFailure(card, "write", element.name))
        return -error;
    const bool refused = element.outOfRange == OutOfRange::Refuse && std::any_of(value, value + element.count, [&element](long v) {
        return v < element.minimum || v > element.maximum;
    });
    if (refused)
        return -EINVAL;
    long written[MaxPluginElementCount] = {};
    std::transform(value, value + element.count, written, [&element](long v) { return keptValue(element, v); });
    card.values.reload();
    const bool changed = !std::equal(written, written + element.count, card.values.values(key).begin());
    if (const int error = card.values.store(key, written); error < 0)
        return error;
    // Like a kernel driver: 1 when a value changed.
    return changed ? 1 : 0;
}

void subscribeEvents(snd_ctl_ext_t *ext, int subscribe)
{
    PluginCard &card = cardOf(ext);
    if (!subscribe)
        return;
    // Only what changes from now on is reported.
    card.presence.reload();
    card.reportedPresent = card.presence.all();
    card.values.reload();
    for (std::size_t element = 0; element < card.elements.size(); ++element)
        card.reported[element] = card.values.values(unsigned(element));
}

int readEvent(snd_ctl_ext_t *ext, snd_ctl_elem_id_t *id, unsigned int *mask)
{
    PluginCard &card = cardOf(ext);
    card.takeNotices();
    if (card.gone)
        return -ENODEV;
    if (!ext->subscribed || card.notices < 0)
        return -EAGAIN;
    // Removals and additions first, as a driver re-creating an element sends them.
    card.presence.reload();
    for (unsigned int element = 0; element < card.elements.size(); ++element) {
        if (card.presence.has(element) == card.reportedPresent[element])
            continue;
        card.reportedPresent[element] = card.presence.has(element);
        // Its values are told afresh once it is back.
        card.reported[element] = card.values.values(element);
        const bool silent = card.presence.has(element)
            && std::find(card.silentAdds.begin(), card.silentAdds.end(), card.elements[element].name) != card.silentAdds.end();
        if (silent)
            continue;
        setId(id, card.elements[element]);
        *mask = card.presence.has(element) ? SND_CTL_EVENT_MASK_ADD : SND_CTL_EVENT_MASK_REMOVE;
        return 1;
    }
    card.values.reload();
    for (std::size_t element = 0; element < card.elements.size(); ++element) {
        if (!card.presence.has(unsigned(element)))
            continue;
        const PluginElement &described = card.elements[element];
        const PluginCardValues::Values &now = card.values.values(unsigned(element));
        if (std::equal(now.begin(), now.begin() + described.count, card.reported[element].begin()))
            continue;
        card.reported[element] = now;
        snd_ctl_elem_id_set_interface(id, described.interface);
        snd_ctl_elem_id_set_name(id, described.name.c_str());
        snd_ctl_elem_id_set_index(id, described.index);
        *mask = SND_CTL_EVENT_MASK_VALUE;
        return 1;
    }
    return -EAGAIN;
}

int pollRevents(snd_ctl_ext_t *ext, struct pollfd *descriptors, unsigned int count, unsigned short *revents)
{
    PluginCard &card = cardOf(ext);
    card.takeNotices();
    // What the kernel's poll gives for a card that was unplugged.
    *revents = card.gone ? POLLERR | POLLNVAL : count == 1 ? descriptors[0].revents : 0;
    return 0;
}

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
    callbacks.subscribe_events = subscribeEvents;
    callbacks.read_event = readEvent;
    callbacks.poll_revents = pollRevents;
    return callbacks;
}();

struct Configuration {
    long card = 0;
    std::string shape = "contract";
    bool stereoSwitches = false;
    std::vector<std::string> without;
    std::vector<std::string> unscaled;
    std::vector<std::string> silentAdds;
    std::string tlvLog;
    std::string state;
    std::string writeLog;
    std::string id = "Live";
    std::string driver = "EMU10K1";
    std::string name = "SB Live! 5.1";
    std::string longName = "SB Live! 5.1 at 0xd800, irq 11";
    std::string mixerName = "SigmaTel STAC9721,23";
    std::string refusedWrite;
    std::string failedRead;
    std::string failures;
    std::string removed;
};

struct StringKey {
    const char *key;
    std::string Configuration::*setting;
};

constexpr StringKey StringKeys[] = {
    {"shape", &Configuration::shape},
    {"state", &Configuration::state},
    {"write_log", &Configuration::writeLog},
    {"tlv_log", &Configuration::tlvLog},
    {"id", &Configuration::id},
    {"driver", &Configuration::driver},
    {"name", &Configuration::name},
    {"longname", &Configuration::longName},
    {"mixername", &Configuration::mixerName},
    {"refused_write", &Configuration::refusedWrite},
    {"failed_read", &Configuration::failedRead},
    {"failures", &Configuration::failures},
    {"removed", &Configuration::removed},
};

int readString(snd_config_t *entry, std::string &into)
{
    const char *text = nullptr;
    if (snd_config_get_string(entry, &text) < 0)
        return -EINVAL;
    into = text;
    return 0;
}

int readStrings(snd_config_t *list, std::vector<std::string> &into)
{
    snd_config_iterator_t position;
    snd_config_iterator_t next;
    snd_config_for_each(position, next, list)
    {
        if (readString(snd_config_iterator_entry(position), into.emplace_back()) < 0)
            return -EINVAL;
    }
    return 0;
}

int readEntry(snd_config_t *entry, const char *key, Configuration &configuration)
{
    const auto stringKey = std::find_if(std::begin(StringKeys), std::end(StringKeys),
                                        [key](const StringKey &candidate) { return std::strcmp(candidate.key, key) == 0; });
    if (stringKey != std::end(StringKeys))
        return readString(entry, configuration.*(stringKey->setting));
    if (std::strcmp(key, "card") == 0)
        return snd_config_get_integer(entry, &configuration.card) < 0 ? -EINVAL : 0;
    if (std::strcmp(key, "stereo_switches") == 0) {
        const int on = snd_config_get_bool(entry);
        configuration.stereoSwitches = on > 0;
        return on < 0 ? -EINVAL : 0;
    }
    if (std::strcmp(key, "without") == 0)
        return readStrings(entry, configuration.without);
    if (std::strcmp(key, "unscaled") == 0)
        return readStrings(entry, configuration.unscaled);
    if (std::strcmp(key, "silent_adds") == 0)
        return readStrings(entry, configuration.silentAdds);
    return -EINVAL;
}
}

extern "C" {

SND_CTL_PLUGIN_DEFINE_FUNC(tarvendoquil_test)
{
    (void)root;
    Configuration configuration;
    snd_config_iterator_t position;
    snd_config_iterator_t next;
    snd_config_for_each(position, next, conf)
    {
        snd_config_t *const entry = snd_config_iterator_entry(position);
        const char *key = nullptr;
        if (snd_config_get_id(entry, &key) < 0 || std::strcmp(key, "comment") == 0 || std::strcmp(key, "type") == 0)
            continue;
        if (const int error = readEntry(entry, key, configuration); error < 0) {
            SNDERR("Bad value of %s", key);
            return error;
        }
    }
    std::vector<PluginElement> shape = testCardShape(configuration.shape, configuration.stereoSwitches, configuration.without);
    if (shape.empty()) {
        SNDERR("Unknown shape %s", configuration.shape.c_str());
        return -EINVAL;
    }

    std::vector<PluginTlv> scales = testCardScales(configuration.shape, shape, configuration.unscaled);
    auto card = std::make_unique<PluginCard>(std::move(shape), std::move(scales), configuration.state, configuration.writeLog,
                                           configuration.tlvLog, configuration.removed);
    card->refusedWrite = configuration.refusedWrite;
    card->failedRead = configuration.failedRead;
    card->failuresPath = configuration.failures;
    card->silentAdds = configuration.silentAdds;
    card->ext.version = SND_CTL_EXT_VERSION;
    card->ext.card_idx = int(configuration.card);
    fillField(card->ext.id, configuration.id);
    fillField(card->ext.driver, configuration.driver);
    fillField(card->ext.name, configuration.name);
    fillField(card->ext.longname, configuration.longName);
    fillField(card->ext.mixername, configuration.mixerName);
    card->ext.poll_fd = card->notices;
    card->ext.callback = &Callbacks;
    card->ext.tlv.c = readTlv;
    card->ext.private_data = card.get();

    if (const int error = snd_ctl_ext_create(&card->ext, name, mode); error < 0)
        return error;
    *handlep = card->ext.handle;
    // From here on the handle owns the card; closeCard frees it.
    card.release();
    return 0;
}

SND_CTL_PLUGIN_SYMBOL(tarvendoquil_test)
}
