#include "RunnerTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace
{
// Set for the program runs below, which never name a function of this class.
const char *const ChildMarker = "TARVENDOQUIL_RUNNER_TEST_CHILD";

struct Run {
    bool finished = false;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// This very program with the given arguments; it holds RunnerTest and EnvironmentTest.
Run runThisProgram(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildMarker), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), arguments);
    Run run;
    run.finished = program.waitForFinished(30000) && program.exitStatus() == QProcess::NormalExit;
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    run.status = program.exitCode();
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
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
    QTest::newRow("with a tag") << QStringList{"noSuchFunction:alone"} << QByteArray("Unknown test function: 'noSuchFunction:alone'.\n");
    QTest::newRow("a fixture") << QStringList{"init"} << QByteArray("Unknown test function: 'init'.\n");
    QTest::newRow("a data function") << QStringList{"foldersArePrivate_data"}
                                     << QByteArray("Unknown test function: 'foldersArePrivate_data'.\n");
    QTest::newRow("two") << QStringList{"-silent", "first", "second"}
                         << QByteArray("Unknown test function: 'first'.\nUnknown test function: 'second'.\n");
}

void RunnerTest::unknownFunctionFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, lines);
    const Run run = runThisProgram(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, lines);
    QCOMPARE(run.out, QByteArray()); // nothing ran
}

void RunnerTest::namedFunctionRunsAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("ran");
    QTest::newRow("of the second object") << QStringList{"foldersGoWithTheEnvironment"}
                                          << QByteArray("EnvironmentTest::foldersGoWithTheEnvironment()");
    QTest::newRow("with a tag") << QStringList{"foldersArePrivate:runtime"}
                                << QByteArray("EnvironmentTest::foldersArePrivate(runtime)");
}

void RunnerTest::namedFunctionRunsAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, ran);
    const Run run = runThisProgram(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("PASS   : " + ran), run.out.constData());
    // The fixtures and the one function, nothing else.
    QVERIFY2(run.out.contains("Totals: 3 passed, 0 failed, 0 skipped"), run.out.constData());
    QCOMPARE(run.out.count("Totals:"), 1);
}
