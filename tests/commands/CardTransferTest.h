// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// --load and --save in process, against a recording driver, beside the
// window's own Load and start: the same calls, the same record.
class CardTransferTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void init();

    void loadWritesWhatTheWindowsLoadWrites_data();
    void loadWritesWhatTheWindowsLoadWrites();
    void saveStoresWhatTheWindowStartsWith();
    void noEntryOpensNoCard();
    void aCardThatDoesNotOpenEndsBoth();
};
