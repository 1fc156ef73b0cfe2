#include "ProfileCommandTest.h"
#include "ProfileRaceTest.h"
#include "ProfileStoreTest.h"

#include "TestMain.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(ProfileStoreTest, ProfileRaceTest, ProfileCommandTest)
