#pragma once

#include "CardWatcher.h"
#include "SimulatedDriver.h"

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
    // card outlives the watcher; fileName is the state file's name in folder.
    SimulatedCardWatcher(SimulatedDriver &card, const QString &folder, const QString &fileName);
    ~SimulatedCardWatcher() override;

private:
    void takeNotices();
    void stop(const char *problem, const char *consequence);

    SimulatedDriver &m_card;
    const QString m_folder;
    const QByteArray m_fileName;
    int m_descriptor = -1;
    QSocketNotifier *m_notifier = nullptr; // a child of this watcher
    SimulatedDriver::Values m_reported;
};
