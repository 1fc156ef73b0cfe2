// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

class QCoreApplication;

// A burst of reads: the reads of a card that run between two events of the
// application's thread, a stretch that the event loop does not break into,
// such as the start-up's reading of every control or a window's reading of
// the controls that a notice named. Its first read checks the card; the rest
// may take what that read found. A change that lands before the burst begins
// is seen by that check; one that lands during the burst reaches the panel as
// a notice, and the notice is an event, which ends the burst: the reads that
// it brings check again.
class ReadBurst : public QObject
{
public:
    ~ReadBurst() override;

    // Whether one is open on this thread: begun, and no event delivered since.
    bool isOpen() const;
    // Begins one, which the next event delivered on the application's thread,
    // to any object, ends. On another thread none begins, so every read checks.
    void begin();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onApplicationThread() const;

    bool m_open = false;
    // Where the open one was begun: asked at every read, so cheap to compare.
    const QCoreApplication *m_application = nullptr;
    Qt::HANDLE m_thread = nullptr;
};
