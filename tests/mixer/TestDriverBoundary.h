// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The one process-wide driver: installing it, the six library calls that reach
// it, and the refusal of an unknown backend (the choice of card and backend
// is TestCardSelection).
class TestDriverBoundary : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestDriverBoundary();


private Q_SLOTS:
    void cleanup();

    void installGivesBackThePreviousDriver();
    void libraryCallsReachTheInstalledDriver();
    void callWithoutADriverStopsWithAMessage();
    void unknownChoiceIsRefused_data();
    void unknownChoiceIsRefused();
};
