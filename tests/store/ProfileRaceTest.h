// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// Several panels share one profile file: saves at the same time and saves cut
// off by a kill must still leave one whole record behind.
class ProfileRaceTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void init();
    void twoSaversAtOnce();
    void killedWhileSaving();
};
