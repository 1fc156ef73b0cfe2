#pragma once

#include <QObject>

// Several panels share one profile file: saves at the same time and saves cut
// off by a kill must still leave one whole record behind.
class ProfileRaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void twoSaversAtOnce();
    void killedWhileSaving();
};
