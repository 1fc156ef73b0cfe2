#include "MonoChannelTest.h"
#include "StereoStripTest.h"
#include "TestMain.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(StereoStripTest, MonoChannelTest)
