/*
 * Runs both desktop test classes in one program without a GUI.
 */
#include "tests/desktop/CommandLineTest.h"
#include "tests/desktop/DesktopFilesTest.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>

TARVENDOQUIL_TEST_GUILESS_MAIN(CommandLineTest, DesktopFilesTest)
