// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/ReadBurst.h"

#include <QCoreApplication>
#include <QThread>

ReadBurst::~ReadBurst()
{
    // The application keeps no filter that is gone.
    if (isOpen())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ReadBurst::isOpen() const
{
    return m_open && QThread::currentThreadId() == m_thread && QCoreApplication::instance() == m_application;
}

void ReadBurst::begin()
{
    if (!onApplicationThread())
        return;
    // Seen before any object's own filters and handlers, so nothing that an
    // event sets off still counts as this burst.
    QCoreApplication::instance()->installEventFilter(this);
    m_open = true;
    m_application = QCoreApplication::instance();
    m_thread = QThread::currentThreadId();
}

bool ReadBurst::eventFilter(QObject * /*watched*/, QEvent * /*event*/)
{
    m_open = false;
    // Qt allows the removal from within the filter; the filter costs the
    // application's events nothing while no burst is open.
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
}

bool ReadBurst::onApplicationThread() const
{
    // Only there does the application see every event; the application may
    // also be gone already, taking its filters with it.
    const QCoreApplication *const application = QCoreApplication::instance();
    return application && application->thread() == thread() && QThread::currentThread() == thread();
}
