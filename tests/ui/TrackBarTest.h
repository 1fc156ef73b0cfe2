// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The panel's slider on its own, shaped as the window shapes its sliders, as
// the user and the code move it.
class TrackBarTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void setting_data();
    void setting();
    void changeRunsAfterStoreAndHighlight();
    void keys_data();
    void keys();
    void click_data();
    void click();
    void holdRepeatsUntilThePointer_data();
    void holdRepeatsUntilThePointer();
    void drag_data();
    void drag();
    void wheel_data();
    void wheel();
    void wheelDuringADragDoesNothing();
};
