#pragma once

#include <QObject>

class StereoStripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkedMoveWritesOwnSideThenPartner_data();
    void linkedMoveWritesOwnSideThenPartner();
    void tickingSetsTheMean_data();
    void tickingSetsTheMean();
    void untickingOnlyClearsTheFlag();
    void endOfDragWritesTheSameValueOnce();
};
