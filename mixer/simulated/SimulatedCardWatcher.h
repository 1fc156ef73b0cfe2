// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/CardWatcher.h"
#include "mixer/simulated/SimulatedCardState.h"

#include <QByteArray>
#include <QString>

class QSocketNotifier;

// Follows the simulated card through its state file's folder, with inotify on
// a socket notifier (Qt's own file watcher falls back to a timer when inotify
// is not available). A wake-up for the state file compares what it holds with
// what the card gave when the watch began, or was reported last, and reports
// the controls that differ. While there is no file that can be read nothing is
// reported; when one comes back, what differs from before. The folder's
// removal stops it with one line on stderr, once no file in it is open any
// more (an open one keeps the folder until it is closed).
class SimulatedCardWatcher : public CardWatcher
{
    Q_OBJECT

public:
    // Reads the state file itself, so it needs no card and may outlive the one
    // that made it; reported is what the card gave when the watch began.
    SimulatedCardWatcher(const QString &stateFilePath, const SimulatedCardValues &reported);
    ~SimulatedCardWatcher() override;

private:
    void takeNotices();
    void stop(const char *problem, const char *consequence);

    const QString m_stateFilePath;
    const QString m_folder;
    const QByteArray m_fileName;
    int m_descriptor = -1;
    QSocketNotifier *m_notifier = nullptr; // a child of this watcher
    SimulatedCardValues m_reported;
};
