// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaCardWatcher.h"

#include "mixer/alsa/AlsaErrorText.h"
#include "mixer/alsa/AlsaMissingControls.h"
#include "system/StderrLine.h"

#include <alsa/asoundlib.h>

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace
{
// nullptr when alsa-lib cannot allocate it.
snd_ctl_event_t *newEvent()
{
    snd_ctl_event_t *event = nullptr;
    return snd_ctl_event_malloc(&event) < 0 ? nullptr : event;
}

// Whether the event says that an element was removed or added.
bool changesTheElements(const snd_ctl_event_t *event)
{
    if (snd_ctl_event_get_type(event) != SND_CTL_EVENT_ELEM)
        return false;
    const unsigned int mask = snd_ctl_event_elem_get_mask(event);
    return mask == SND_CTL_EVENT_MASK_REMOVE || (mask & SND_CTL_EVENT_MASK_ADD) != 0;
}

// The control whose values the event says changed, or that it says was added,
// if it is one of the twelve.
std::optional<ControlRow> changedControl(const snd_ctl_event_t *event)
{
    if (snd_ctl_event_get_type(event) != SND_CTL_EVENT_ELEM)
        return std::nullopt;
    // A removed element has nothing left to show; its mask has every bit set.
    const unsigned int mask = snd_ctl_event_elem_get_mask(event);
    if (mask == SND_CTL_EVENT_MASK_REMOVE || (mask & (SND_CTL_EVENT_MASK_VALUE | SND_CTL_EVENT_MASK_ADD)) == 0)
        return std::nullopt;
    if (snd_ctl_event_elem_get_interface(event) != SND_CTL_ELEM_IFACE_MIXER || snd_ctl_event_elem_get_index(event) != 0)
        return std::nullopt;
    const MixerControl *const control = mixerControlNamed(snd_ctl_event_elem_get_name(event));
    return control ? std::optional(control->row) : std::nullopt;
}
}

void AlsaCardWatcher::FreeEvent::operator()(snd_ctl_event_t *event) const
{
    snd_ctl_event_free(event);
}

AlsaCardWatcher::AlsaCardWatcher(std::shared_ptr<snd_ctl_t> handle, std::string deviceName, std::string cardText,
                                 std::shared_ptr<AlsaElementTable> elements)
    : m_handle(std::move(handle))
    , m_deviceName(std::move(deviceName))
    , m_cardText(std::move(cardText))
    , m_elements(std::move(elements))
    , m_event(newEvent())
{
    // Wherever following cannot start, one line says why.
    if (!m_event) {
        say("cannot report its changes", -ENOMEM, "does not follow");
        return;
    }
    // Reads of events must never wait; element reads and writes are not affected.
    if (const int error = snd_ctl_nonblock(m_handle.get(), 1); error < 0) {
        say("cannot report its changes", error, "does not follow");
        return;
    }
    m_nonblocking = true;
    if (const int error = snd_ctl_subscribe_events(m_handle.get(), 1); error < 0) {
        say("cannot report its changes", error, "does not follow");
        return;
    }
    m_subscribed = true;
    const int count = snd_ctl_poll_descriptors_count(m_handle.get());
    if (count < 0) {
        say("has no descriptors to watch", count, "does not follow");
        return;
    }
    m_descriptors.resize(std::size_t(count));
    const int filled = m_descriptors.empty() ? 0 : snd_ctl_poll_descriptors(m_handle.get(), m_descriptors.data(), unsigned(m_descriptors.size()));
    if (filled < 0) {
        m_descriptors.clear();
        say("has no descriptors to watch", filled, "does not follow");
        return;
    }
    m_descriptors.resize(std::size_t(filled));
    // A device without descriptors has no events to give: nothing to watch.
    for (const pollfd &descriptor : m_descriptors) {
        auto *const notifier = new QSocketNotifier(descriptor.fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &AlsaCardWatcher::takeEvents);
        m_notifiers.push_back(notifier);
    }
}

AlsaCardWatcher::~AlsaCardWatcher()
{
    // The device stays open for the card, which reads and writes it as before.
    if (m_subscribed)
        if (const int error = snd_ctl_subscribe_events(m_handle.get(), 0); error < 0)
            say("cannot stop reporting its changes", error, "still gets the events of");
    if (m_nonblocking)
        if (const int error = snd_ctl_nonblock(m_handle.get(), 0); error < 0)
            say("cannot be made to wait again", error, "no longer waits for");
}

void AlsaCardWatcher::takeEvents()
{
    // What the descriptors say now; an error or a hang-up means the card is gone.
    int polled = 0;
    while ((polled = ::poll(m_descriptors.data(), nfds_t(m_descriptors.size()), 0)) < 0 && errno == EINTR) {
    }
    if (polled < 0)
        return stop(-errno);
    unsigned short revents = 0;
    const int pollResult = snd_ctl_poll_descriptors_revents(m_handle.get(), m_descriptors.data(), unsigned(m_descriptors.size()), &revents);

    ControlSet changes;
    bool elementsChanged = false;
    int result = 0;
    while ((result = snd_ctl_read(m_handle.get(), m_event.get())) > 0) {
        elementsChanged = elementsChanged || changesTheElements(m_event.get());
        if (const std::optional<ControlRow> row = changedControl(m_event.get()))
            changes.insert(*row);
    }
    // Nothing is reported from a card that is gone: reading it again could only fail.
    if (pollResult < 0)
        return stop(pollResult);
    if (result < 0 && result != -EAGAIN)
        return stop(result);
    if ((revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
        return stop(-ENODEV);
    if (elementsChanged) {
        const ControlSet back = relist();
        for (const MixerControl &control : MixerControls)
            if (back.contains(control.row))
                changes.insert(control.row);
    }
    if (!changes.isEmpty())
        Q_EMIT changed(changes);
}

ControlSet AlsaCardWatcher::relist()
{
    const ControlSet before = m_elements->present();
    if (const int error = m_elements->list(m_handle.get()); error < 0) {
        say("cannot list its controls", error, "may miss changes of");
        return {};
    }
    // What was re-added under the same name may hold another value now.
    ControlSet back;
    const ControlSet now = m_elements->present();
    for (const MixerControl &control : MixerControls)
        if (now.contains(control.row) && !before.contains(control.row))
            back.insert(control.row);
    sayMissing(m_cardText, *m_elements);
    return back;
}

void AlsaCardWatcher::stop(int error)
{
    for (QSocketNotifier *const notifier : m_notifiers)
        notifier->setEnabled(false);
    say("reports no more changes", error, "no longer follows");
    Q_EMIT lost();
}

void AlsaCardWatcher::say(const char *what, int error, const char *consequence) const
{
    sayLine("the ALSA card " + m_deviceName + ' ' + what + ": " + alsaErrorText(error) + "; the panel " + consequence + " the card");
}
