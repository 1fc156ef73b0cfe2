#pragma once

#include <QObject>

class ProfileStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readBeforeAnyWrite();
    void roundTrip_data();
    void roundTrip();
    void refusedSaveLeavesTheStoredEntry();
    void unusableEntries_data();
    void unusableEntries();
};
