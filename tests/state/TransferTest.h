#pragma once

#include <QObject>

class TransferTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readVisitsTwentyFieldsInTransferOrder();
    void writeSendsTheRecordAsItStands();
    void writeAfterReadWritesBackWhatWasRead();
    void fieldAccessCopiesLittleEndianBytes();
};
