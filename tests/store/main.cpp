#include "ProfileRaceTest.h"
#include "ProfileStoreTest.h"

#include "TestMain.h"

TARVENDOQUIL_TEST_GUILESS_MAIN(ProfileStoreTest, ProfileRaceTest)
