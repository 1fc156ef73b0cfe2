// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The volume sliders' levels in dB on the real backends: the simulated card's
// scales, and the TLV scales of the test plugin's SB Live! 5.1 through
// alsa-lib; after a key step, a Load and a change that another panel or
// amixer makes; and a control whose element has no TLV.
class DecibelFollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startUpTellsTheCardsLevels_data();
    void startUpTellsTheCardsLevels();
    void keyStepLoadAndOutsideChangeAreTold_data();
    void keyStepLoadAndOutsideChangeAreTold();
    void elementWithoutTlvTellsNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
