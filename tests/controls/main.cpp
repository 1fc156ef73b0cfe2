/*
 * Gathers six test classes for the panel's controls into one program, by handing their names to a
 * single macro that supplies the main function.
 */
#include "tests/controls/CardFollowingTest.h"
#include "tests/controls/ChannelControlsTest.h"
#include "tests/controls/MonoChannelTest.h"
#include "tests/controls/PanelComponentsTest.h"
#include "tests/controls/SettingsDisplayTest.h"
#include "tests/controls/StereoStripTest.h"
#include "tests/support/TestMain.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(PanelComponentsTest, SettingsDisplayTest, CardFollowingTest, ChannelControlsTest, StereoStripTest, MonoChannelTest)
