// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// Save and Load as the window runs them.
class ProfileCommandTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void init();
    void saveThenLoadChangesNothing();
    void loadRestoresCardWindowAndLinks();
    void loadBeforeAnySaveShowsTheRecordAgain();
    void outOfRangeEntryReachesCardAndStaysInRecord();
    void foreignEntryLeavesTheRecord_data();
    void foreignEntryLeavesTheRecord();
    void profileProblemIsSaidInTheWindow_data();
    void profileProblemIsSaidInTheWindow();
};
