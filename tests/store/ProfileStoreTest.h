// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

class ProfileStoreTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void init();
    void readBeforeAnyWrite();
    void roundTrip_data();
    void roundTrip();
    void refusedSaveLeavesTheStoredEntry();
    void presetsLiveInTheirGroup();
    void unusableEntries_data();
    void unusableEntries();
};
