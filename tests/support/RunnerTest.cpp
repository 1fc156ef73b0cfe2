/*
 * Starts the running test program again as a child process with chosen test function names, and
 * checks its exit code and output. The data functions supply the command lines: names that must be
 * rejected before anything runs, and names that must run alone. Each child carries a marker in its
 * environment, and initTestCase fails when it finds it, so a child that wrongly runs this class
 * stops there instead of starting children of its own.
 */
#include "tests/support/RunnerTest.h"

#include "tests/support/ProgramRun.h"

#include <QCoreApplication>
#include <QTest>

namespace
{
// Set for the program runs below, which never name a function of this class.
const char *const ChildMarker = "TARVENDOQUIL_RUNNER_TEST_CHILD";

// This very program with the given arguments; it holds RunnerTest and EnvironmentTest.
ProgramRun runThisProgram(const QStringList &arguments)
{
    // A copy, so the marker reaches the child while this process stays without it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildMarker), QStringLiteral("1"));
    return runProgram(QCoreApplication::applicationFilePath(), arguments, environment);
}
}

void RunnerTest::initTestCase()
{
    // Fail rather than start the runs below once more, and again in each of those.
    QVERIFY2(!qEnvironmentVariableIsSet(ChildMarker), "the runner ran a test object whose functions were not named");
}

void RunnerTest::unknownFunctionFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("alone") << QStringList{"noSuchFunction"} << QByteArray("Unknown test function: 'noSuchFunction'.\n");
    QTest::newRow("beside known ones")
        << QStringList{"foldersArePrivate", "noSuchFunction", "foldersGoWithTheEnvironment"}
        << QByteArray("Unknown test function: 'noSuchFunction'.\n");
    // Only the part before the colon is looked up, but the message repeats the whole argument.
    QTest::newRow("with a tag") << QStringList{"noSuchFunction:alone"} << QByteArray("Unknown test function: 'noSuchFunction:alone'.\n");
    QTest::newRow("a fixture") << QStringList{"init"} << QByteArray("Unknown test function: 'init'.\n");
    QTest::newRow("a data function") << QStringList{"foldersArePrivate_data"}
                                     << QByteArray("Unknown test function: 'foldersArePrivate_data'.\n");
    // -silent takes no value, so "first" still counts as a function name. Both names are reported
    // before the run ends.
    QTest::newRow("two") << QStringList{"-silent", "first", "second"}
                         << QByteArray("Unknown test function: 'first'.\nUnknown test function: 'second'.\n");
}

void RunnerTest::unknownFunctionFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, lines);
    const ProgramRun run = runThisProgram(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    // The whole of the error output is compared, so a stray warning fails this too.
    QCOMPARE(run.err, lines);
    QCOMPARE(run.out, QByteArray()); // nothing ran
}

void RunnerTest::namedFunctionRunsAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("ran");
    // RunnerTest has no function of that name, so it must be skipped entirely rather than run with
    // no names, which would run all of it.
    QTest::newRow("of the second object") << QStringList{"foldersGoWithTheEnvironment"}
                                          << QByteArray("EnvironmentTest::foldersGoWithTheEnvironment()");
    QTest::newRow("with a tag") << QStringList{"foldersArePrivate:runtime"}
                                << QByteArray("EnvironmentTest::foldersArePrivate(runtime)");
}

void RunnerTest::namedFunctionRunsAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, ran);
    const ProgramRun run = runThisProgram(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("PASS   : " + ran), run.out.constData());
    // The fixtures and the one function, nothing else.
    QVERIFY2(run.out.contains("Totals: 3 passed, 0 failed, 0 skipped"), run.out.constData());
    // Qt Test prints one such line per object run, so a second one would mean that RunnerTest ran
    // too.
    QCOMPARE(run.out.count("Totals:"), 1);
}
