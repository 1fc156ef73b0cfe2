// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The profile file on disk: the user's own links in front of it, and the lock
// that orders its writers when a holder is stuck and when it lets go late.
class ProfileFilesTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void chainsOfOwnLinks_data();
    void chainsOfOwnLinks();
    void refusedSavesLeaveThreadsAndDescriptorsFlat();
    void writeAfterAGivenUpWaitLands();
};
