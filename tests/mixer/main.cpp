#include "TestAlsaDriver.h"
#include "TestCardSelection.h"
#include "TestCardWatch.h"
#include "TestDriverBoundary.h"
#include "TestDriverContract.h"
#include "TestMixerAccess.h"
#include "TestSimulatedDriver.h"
#include "TestMain.h"

TARVENDOQUIL_TEST_GUILESS_MAIN(TestMixerAccess, TestDriverBoundary, TestDriverContract, TestSimulatedDriver, TestAlsaDriver,
                               TestCardSelection, TestCardWatch)
