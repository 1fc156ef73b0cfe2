/*
 * Hands seven test classes to one shared main macro, so a new class needs both its include and its
 * name in the list to run.
 */
#include "tests/mixer/TestAlsaDriver.h"
#include "tests/mixer/TestCardSelection.h"
#include "tests/mixer/TestCardWatch.h"
#include "tests/mixer/TestDriverBoundary.h"
#include "tests/mixer/TestDriverContract.h"
#include "tests/mixer/TestMixerAccess.h"
#include "tests/mixer/TestSimulatedDriver.h"
#include "tests/support/TestMain.h"

TARVENDOQUIL_TEST_GUILESS_MAIN(TestMixerAccess, TestDriverBoundary, TestDriverContract, TestSimulatedDriver, TestAlsaDriver,
                               TestCardSelection, TestCardWatch)
