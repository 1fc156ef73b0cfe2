/*
 * Names three test classes for the shared test-main macro to run.
 */
#include "tests/state/InformationTest.h"
#include "tests/state/StartUpTest.h"
#include "tests/state/TransferTest.h"
#include "tests/support/TestMain.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(TransferTest, InformationTest, StartUpTest)
