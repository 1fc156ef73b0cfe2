#include "CardFollowingTest.h"
#include "ChannelControlsTest.h"
#include "MonoChannelTest.h"
#include "PanelComponentsTest.h"
#include "SettingsDisplayTest.h"
#include "StereoStripTest.h"
#include "TestMain.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(PanelComponentsTest, SettingsDisplayTest, CardFollowingTest, ChannelControlsTest, StereoStripTest, MonoChannelTest)
