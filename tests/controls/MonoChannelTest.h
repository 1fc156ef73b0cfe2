/*
 * Declares the test that unticking the 3D effect keeps its depth.
 */
#pragma once

#include <QObject>

class MonoChannelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearingEnableLeavesDepth();
};
