#pragma once

#include <QObject>

// Save and Load as the window runs them.
class ProfileCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void saveThenLoadChangesNothing();
    void loadRestoresCardWindowAndLinks();
    void loadBeforeAnySaveShowsTheRecordAgain();
    void outOfRangeEntryReachesCardAndStaysInRecord();
    void foreignEntryLeavesTheRecord_data();
    void foreignEntryLeavesTheRecord();
};
