// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// Which backend and which card the panel takes, from the cards there are,
// TARVENDOQUIL_DRIVER and TARVENDOQUIL_CARD: the card in use first, the card
// count, every line on stderr and the exit status, through real alsa-lib on
// the test control plugin's cards. And the lines for the controls that the
// card in use lacks, once each.
class TestCardSelection : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestCardSelection();


private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void cardsAndEnvironmentChooseTheCard_data();
    void cardsAndEnvironmentChooseTheCard();
    void commandsTakeTheirOptionsAndNeverFallBack_data();
    void commandsTakeTheirOptionsAndNeverFallBack();
    void theChoiceNamesTheCardInUse();
    void missingControlsAreNamedOnceEach_data();
    void missingControlsAreNamedOnceEach();
};
