#pragma once

#include <QObject>

// What every slider and every switch box of the panel does alike, stereo strips
// and single-value controls.
class ChannelControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sliderChangeWritesItsField_data();
    void sliderChangeWritesItsField();
    void switchClickWritesOnlyAChange_data();
    void switchClickWritesOnlyAChange();
    void settingAllHoldsEveryHandlerBack();
};
