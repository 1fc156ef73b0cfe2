// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// What the window takes from the card when the card reports changed controls,
// on a recording driver whose changes are raised by hand.
class CardFollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    CardFollowingTest();


private Q_SLOTS:
    void readsOnlyTheChangedControlsAndWritesNothing();
    void levelTakesTheCardWhereTheSliderDiffers_data();
    void levelTakesTheCardWhereTheSliderDiffers();
    void switchReadingTwoEndsTheRun();
    void switchReadThatFailsLeavesTheBox();
};
