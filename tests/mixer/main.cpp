#include "TestAlsaDriver.h"
#include "TestDriverBoundary.h"
#include "TestMixerAccess.h"
#include "TestSimulatedDriver.h"
#include "TestMain.h"

TARVENDOQUIL_TEST_GUILESS_MAIN(TestMixerAccess, TestDriverBoundary, TestSimulatedDriver, TestAlsaDriver)
