// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// What --list-cards shows of the cards there are, given TARVENDOQUIL_DRIVER
// and TARVENDOQUIL_CARD: one line per card with what it lacks, the panel's card
// marked, and what the panel does when it drives none of them; through real
// alsa-lib on the test control plugin's cards.
class TestCardListing : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    TestCardListing();

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void listsEveryCardAndMarksThePanelsOwn_data();
    void listsEveryCardAndMarksThePanelsOwn();
    void saysWhyThePanelDoesNotStart_data();
    void saysWhyThePanelDoesNotStart();
    void aListCutShortIsSaid();
};
