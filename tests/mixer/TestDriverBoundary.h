#pragma once

#include <QObject>

// The one process-wide driver: installing it, the six library calls that reach
// it, and the refusal of an unknown backend (the choice of card and backend
// is TestCardSelection).
class TestDriverBoundary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void installGivesBackThePreviousDriver();
    void libraryCallsReachTheInstalledDriver();
    void callWithoutADriverStopsWithAMessage();
    void unknownChoiceIsRefused_data();
    void unknownChoiceIsRefused();
};
