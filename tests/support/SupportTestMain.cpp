#include "EnvironmentTest.h"
#include "RunnerTest.h"
#include "TestMain.h"

TARVENDOQUIL_TEST_GUILESS_MAIN(RunnerTest, EnvironmentTest)
