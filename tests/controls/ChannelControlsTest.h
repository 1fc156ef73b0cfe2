// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// What every slider and every switch box of the panel does alike, stereo strips
// and single-value controls.
class ChannelControlsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void sliderChangeWritesItsField_data();
    void sliderChangeWritesItsField();
    void switchClickWritesOnlyAChange_data();
    void switchClickWritesOnlyAChange();
    void settingAllHoldsEveryHandlerBack();
};
