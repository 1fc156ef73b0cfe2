// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The window following its card while others change it: another panel on the
// simulated card, and amixer on the test plugin's SB Live! 5.1 over ALSA.
// Every call the window makes is recorded on the way to the card.
class FollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void followsAnotherPanelAndWritesNothingBack();
    void keepsALoadedLevelThatTheCardHolds();
    void followsAmixerOverAlsa();
    void keepsFollowingWhenTheDriverIsReinstalled_data();
    void keepsFollowingWhenTheDriverIsReinstalled();
    void oneSwitchShowsInBothBoxes_data();
    void oneSwitchShowsInBothBoxes();

private:
    QString simulatedStatePath() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};
