// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Following a card, against the simulated card and against the ALSA backend
// on the test plugin's SB Live! 5.1 with its values in a shared file: which
// changes a watcher reports, and how it ends when the card goes away.
class TestCardWatch : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestCardWatch();


private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void reportsEveryChangedControl_data();
    void reportsEveryChangedControl();
    void deletedStateFileChangesNothingUntilItComesBack();
    void watcherOutlivesTheDriverThatMadeIt_data();
    void watcherOutlivesTheDriverThatMadeIt();
    void recreatedControlIsFoundAndReportedAgain();
    void controlsBackAfterAListingAreReportedExactly();
    void levelsFollowTheElementsListedAnew();
    void cardGoingAwayIsSaidOnceAndEndsTheReports_data();
    void cardGoingAwayIsSaidOnceAndEndsTheReports();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
