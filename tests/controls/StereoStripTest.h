// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

class StereoStripTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void linkedMoveWritesOwnSideThenPartner_data();
    void linkedMoveWritesOwnSideThenPartner();
    void partnerDoesNotFollowARefusedValue();
    void refusedWriteOnALinkedPairThatDiffersShowsTheCard_data();
    void refusedWriteOnALinkedPairThatDiffersShowsTheCard();
    void tickingSetsTheMean_data();
    void tickingSetsTheMean();
    void untickingOnlyClearsTheFlag();
    void endOfDragWritesTheSameValueOnce();
};
