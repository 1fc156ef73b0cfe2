#pragma once

#include <QObject>

class MonoChannelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void depthWritesWithoutEdit();
    void lfeWritesAndShows();
    void enableWritesOnlyAChange();
    void clearingEnableLeavesDepth();
    void settingAllHoldsMonoHandlersBack();
};
