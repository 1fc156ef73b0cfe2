// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The mouse wheel over the window's components, as the window delivers it to
// the component under the pointer: what the sliders write to the card, and
// that nothing else changes a level.
class WheelTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void overASlider_data();
    void overASlider();
    void elsewhereNoLevelChanges_data();
    void elsewhereNoLevelChanges();
    void textAreaStillScrolls();
};
