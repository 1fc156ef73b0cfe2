// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The simulated card's folder as others treat it while panels run: removed or
// replaced under a panel, and many panels writing at once.
class TestSimulatedFolder : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestSimulatedFolder();

private Q_SLOTS:
    void init();

    void replacedFolderTakesNoWrite_data();
    void replacedFolderTakesNoWrite();
    void eightWritersLoseNoWrite();
    void stuckLockIsSaidAtMostOnceASecond();

private:
    QString folderPath() const;
    QString statePath() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};
