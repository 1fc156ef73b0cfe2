#pragma once

#include <QObject>

// The one process-wide driver: installing it, the six library calls that reach
// it, and the choice of backend from the environment.
class TestDriverBoundary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void installGivesBackThePreviousDriver();
    void libraryCallsReachTheInstalledDriver();
    void callWithoutADriverStopsWithAMessage();
    void environmentChoosesTheBackend_data();
    void environmentChoosesTheBackend();
    void unknownChoiceIsRefused_data();
    void unknownChoiceIsRefused();
};
