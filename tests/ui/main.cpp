/*
 * Puts six test classes of the user interface into one program by listing them in
 * TARVENDOQUIL_TEST_MAIN.
 */
#include "tests/support/TestMain.h"
#include "tests/ui/FollowingTest.h"
#include "tests/ui/LayoutTest.h"
#include "tests/ui/PanelStyleTest.h"
#include "tests/ui/TrackBarTest.h"
#include "tests/ui/WindowIdentityTest.h"
#include "tests/ui/WindowTest.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(LayoutTest, PanelStyleTest, TrackBarTest, WindowTest, WindowIdentityTest, FollowingTest)
