#include "InformationTest.h"
#include "StartUpTest.h"
#include "TestMain.h"
#include "TransferTest.h"

#include <QApplication>

TARVENDOQUIL_TEST_MAIN(TransferTest, InformationTest, StartUpTest)
