// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

class StartUpTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    StartUpTest();


private Q_SLOTS:
    void readsTheCardBeforeAnythingElse();
    void showsTheCardClampedWhileTheRecordKeepsIt();
    void appendsInformationAfterTheDefinitionLines();
    void switchReadingTwoEndsBeforeTheWindow();
};
