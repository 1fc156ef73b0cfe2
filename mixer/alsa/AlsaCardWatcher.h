// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/CardWatcher.h"
#include "mixer/alsa/AlsaElementTable.h"

#include <memory>
#include <string>
#include <vector>

#include <poll.h>

typedef struct _snd_ctl snd_ctl_t;
typedef struct _snd_ctl_event snd_ctl_event_t;

class QSocketNotifier;

// Follows an open control device through alsa-lib's control events: the
// device's poll descriptors are watched with socket notifiers, every pending
// event is read on each wake-up, and one report names those of the twelve
// controls among them (mixer elements of index 0, by name). Elements removed or
// added make it list the card's elements anew: a re-added control is reported
// as changed, so it is read again, and one that stays removed is said once as
// missing, as at the start. An error or a hang-up on the device, or a failed
// read, stops it with one line on stderr.
class AlsaCardWatcher : public CardWatcher
{
    Q_OBJECT

public:
    // No one else reads the handle's events while the watcher lives; the
    // watcher shares the handle, so it stays open for as long as it is watched.
    AlsaCardWatcher(std::shared_ptr<snd_ctl_t> handle, std::string deviceName, std::string cardText,
                    std::shared_ptr<AlsaElementTable> elements);
    ~AlsaCardWatcher() override;

private:
    struct FreeEvent {
        void operator()(snd_ctl_event_t *event) const;
    };

    void takeEvents();
    // After elements were removed or added: the controls that are back.
    ControlSet relist();
    void stop(int error);
    void say(const char *what, int error, const char *consequence) const;

    const std::shared_ptr<snd_ctl_t> m_handle;
    const std::string m_deviceName;
    const std::string m_cardText;
    const std::shared_ptr<AlsaElementTable> m_elements;
    const std::unique_ptr<snd_ctl_event_t, FreeEvent> m_event;
    std::vector<pollfd> m_descriptors;
    std::vector<QSocketNotifier *> m_notifiers; // children of this watcher
    bool m_subscribed = false;
    bool m_nonblocking = false;
};
