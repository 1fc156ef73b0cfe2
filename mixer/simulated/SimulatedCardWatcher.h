// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/CardWatcher.h"
#include "mixer/simulated/SimulatedCardState.h"
#include "system/HeldFolder.h"

#include <QByteArray>

class QSocketNotifier;

// Follows the simulated card through its state file's folder, with inotify on
// a socket notifier (Qt's own file watcher falls back to a timer when inotify
// is not available). The folder watched is the one held, whatever its path
// names later. A wake-up for the state file compares what it holds with what
// the card gave when the watch began, or was reported last, and reports the
// controls that differ. While there is no file that can be read nothing is
// reported; when one comes back, what differs from before. The folder's
// removal, its move or its replacement at its path stops it with one line on
// stderr: its path's entry in the folder above is watched too, since a folder
// that is held open reports its own removal only once it is let go.
class SimulatedCardWatcher : public CardWatcher
{
    Q_OBJECT

public:
    // Reads the state file itself, so it needs no card and may outlive the one
    // that made it; reported is what the card gave when the watch began.
    SimulatedCardWatcher(HeldFolder folder, QByteArray stateName, const SimulatedCardValues &reported);
    ~SimulatedCardWatcher() override;

private:
    void takeNotices();
    void stop(const char *problem, const char *consequence);

    const HeldFolder m_folder;
    const QByteArray m_stateName;
    const QByteArray m_folderName; // its entry in the folder above
    int m_descriptor = -1;
    int m_folderWatch = -1;
    int m_aboveWatch = -1;
    QSocketNotifier *m_notifier = nullptr; // a child of this watcher
    SimulatedCardValues m_reported;
};
