#pragma once

#include <QObject>

// What the window takes from the card when the card reports changed controls,
// on a recording driver whose changes are raised by hand.
class CardFollowingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOnlyTheChangedControlsAndWritesNothing();
    void levelTakesTheCardWhereTheSliderDiffers_data();
    void levelTakesTheCardWhereTheSliderDiffers();
    void switchReadingTwoEndsTheRun();
};
