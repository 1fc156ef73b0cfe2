/*
 * Hands the store's three test classes to one shared test main macro.
 */
#include "tests/store/ProfileCommandTest.h"
#include "tests/store/ProfileRaceTest.h"
#include "tests/store/ProfileStoreTest.h"

#include "tests/support/TestMain.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(ProfileStoreTest, ProfileRaceTest, ProfileCommandTest)
