#include "CommandLineTest.h"
#include "DesktopFilesTest.h"
#include "TestMain.h"

#include <QCoreApplication>

TARVENDOQUIL_TEST_GUILESS_MAIN(CommandLineTest, DesktopFilesTest)
