// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

// The lock that orders the writers of a file: what a caller gets back while
// another holds it, and when.
class TestLockFile : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestLockFile();

private Q_SLOTS:
    void aWaitingHelperStopsEveryOtherWait();
    void aFailedFlockWakesTheCaller();
    void aHelperThatCannotStartIsARefusal();

private:
    QTemporaryDir m_dir;
};
