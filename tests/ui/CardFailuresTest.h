// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The window over an ALSA card that refuses a write or fails a read of one
// control (the test plugin's SB Live! 5.1): each failure is said once, and the
// window shows what the card holds, never an error code or a refused value.
class CardFailuresTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void refusedWriteShowsTheCard_data();
    void refusedWriteShowsTheCard();
    void failedReadKeepsTheField();
    void loadShowsWhatTheCardKept();
    void switchReadFailingWhileRunningLeavesTheBox();
    void saveWaitsForEveryFieldToBeRead();
};
