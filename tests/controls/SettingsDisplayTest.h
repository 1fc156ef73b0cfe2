#pragma once

#include <QObject>

// Showing the whole record in the window.
class SettingsDisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsLinkedSidesApart();
    void leavesEqualSlidersAlone();
};
