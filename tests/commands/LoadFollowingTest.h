// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// A running panel, offscreen in this process, shows what a --load of the built
// program writes to its card, on the simulated card and over ALSA, and writes
// nothing back.
class LoadFollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void followsALoadOnTheSimulatedCard();
    void followsALoadOverAlsa();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
