// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

class TransferTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void readVisitsTwentyFieldsInTransferOrder();
    void writeSendsTheRecordAsItStands();
    void writeAfterReadWritesBackWhatWasRead();
    void readTellsTheFieldsItCouldNotRead();
    void writeTellsWhetherTheCardKeptEverything_data();
    void writeTellsWhetherTheCardKeptEverything();
    void fieldAccessCopiesLittleEndianBytes();
};
