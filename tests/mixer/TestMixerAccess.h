// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

class RecordingDriver;

// The four mixer procedures against the recording driver: which driver calls
// they make, with which arguments, and what they make of the answers.
class TestMixerAccess : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestMixerAccess();


private Q_SLOTS:
    void init();
    void cleanup();

    void accessMakesOneLookupAndOneCall_data();
    void accessMakesOneLookupAndOneCall();
    void twoAccessesMakeFourCalls();
    void checkedAccessesTellWhatTheDriverTook_data();
    void checkedAccessesTellWhatTheDriverTook();
    void aWriteTakenButNotKeptIsNoRefusal();
    void aSwitchReadThatFailsIsNoValue_data();
    void aSwitchReadThatFailsIsNoValue();
    void longNameIsCutAtTheDriversLimit();
    void switchReadingNeitherOffNorOnEndsTheProgram_data();
    void switchReadingNeitherOffNorOnEndsTheProgram();

private:
    RecordingDriver *m_driver = nullptr;
};
