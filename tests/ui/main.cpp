#include "FollowingTest.h"
#include "LayoutTest.h"
#include "PanelStyleTest.h"
#include "TestMain.h"
#include "TrackBarTest.h"
#include "WindowIdentityTest.h"
#include "WindowTest.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(LayoutTest, PanelStyleTest, TrackBarTest, WindowTest, WindowIdentityTest, FollowingTest)
