#pragma once

#include <QObject>

// The test programs' command line: test function names as Qt Test takes them,
// across all the test objects of a program.
class RunnerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void unknownFunctionFails_data();
    void unknownFunctionFails();
    void namedFunctionRunsAlone_data();
    void namedFunctionRunsAlone();
};
