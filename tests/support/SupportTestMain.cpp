/*
 * Runs RunnerTest, then EnvironmentTest, under a QCoreApplication in an isolated environment.
 */
#include "tests/support/EnvironmentTest.h"
#include "tests/support/RunnerTest.h"
#include "tests/support/TestMain.h"

TARVENDOQUIL_TEST_GUILESS_MAIN(RunnerTest, EnvironmentTest)
