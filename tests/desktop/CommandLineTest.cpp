/*
 * Starts the built program as a child process that has no display to open, and checks how it ends.
 * Both tests go through runWithoutDisplay, which gathers exit status and output into an Outcome.
 * The help test looks for single pieces of text, while the table-driven one matches both output
 * streams whole against patterns. Its rows expect status 0 for success, 1 for a display that
 * cannot be opened and 2 for a wrong command line or driver name.
 */
#include "CommandLineTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace
{
struct Outcome {
    // True only for a normal exit within the time limit. After a crash or a kill it is false, and
    // the status then tells nothing.
    bool ended = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs the program where no display can be opened: the X11 platform and no
// DISPLAY. Anything that would wait for a window is killed after the bound.
Outcome runWithoutDisplay(const QStringList &arguments, const QString &driver = QStringLiteral("simulated"))
{
    // A copy of the test's own environment, so the changes below reach the child alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TARVENDOQUIL_DRIVER"), driver);
    QProcess program;
    program.setProcessEnvironment(environment);
    // A read from standard input ends at once instead of waiting for a terminal.
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(TARVENDOQUIL_PROGRAM), arguments);
    Outcome outcome;
    outcome.ended = program.waitForFinished(20000) && program.exitStatus() == QProcess::NormalExit;
    if (!outcome.ended)
        program.kill();
    // Waits for a killed child to be really gone before its exit code and output are read; after a
    // normal end there is nothing left to wait for.
    program.waitForFinished();
    outcome.status = program.exitCode();
    outcome.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(program.readAllStandardError());
    return outcome;
}
}

void CommandLineTest::help()
{
    const Outcome outcome = runWithoutDisplay({QStringLiteral("--help")});
    QVERIFY2(outcome.ended, qPrintable(outcome.err));
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QString());
    QVERIFY2(outcome.out.startsWith(QLatin1String("Usage: tarvendoquil ")), qPrintable(outcome.out));
    const QStringList told = {"--version", "TARVENDOQUIL_DRIVER", "TARVENDOQUIL_CARD", "$XDG_CONFIG_HOME/Tarvendoquil.ini",
                              "$XDG_RUNTIME_DIR/tarvendoquil/simulated-card", "Alt+L", "Alt+S", "Exit status"};
    for (const QString &text : told)
        QVERIFY2(outcome.out.contains(text), qPrintable(text));
}

void CommandLineTest::endsBeforeWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // patterns for the whole output
    QTest::addColumn<QString>("err");

    // The two lines that follow each complaint about the command line, shared by the three rows
    // that expect status 2 for wrong arguments.
    const QString usage = QStringLiteral("Usage: tarvendoquil [^\\n]*\\nTry \"tarvendoquil --help\" for more\\.\\n");
    QTest::newRow("--version") << QStringList{"--version"} << "simulated" << 0 << "tarvendoquil 1\\.02\\n" << "";
    QTest::newRow("-v") << QStringList{"-v"} << "simulated" << 0 << "tarvendoquil 1\\.02\\n" << "";
    // Covers a Qt option with a separate value, one with its value after an equals sign and one
    // without a value; --version must still be recognised behind them.
    QTest::newRow("Qt's options are let through") << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "--version"}
                                                  << "simulated" << 0 << "tarvendoquil 1\\.02\\n" << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "simulated" << 2 << ""
                                    << "tarvendoquil: Unknown option 'bogus'\\.\\n" + usage;
    QTest::newRow("argument") << QStringList{"extra"} << "simulated" << 2 << ""
                              << "tarvendoquil: unexpected argument \"extra\"\\n" + usage;
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << "simulated" << 2 << ""
                                                  << "tarvendoquil: Missing value after '-platform'\\.\\n" + usage;
    QTest::newRow("no display") << QStringList{} << "simulated" << 1 << ""
                                << "tarvendoquil: cannot open the display: [^\\n]*could not connect to display[^\\n]*\\n";
    // The message has to name :59999, which shows that the option got as far as Qt.
    QTest::newRow("-display reaches Qt") << QStringList{"-display", ":59999"} << "simulated" << 1 << ""
                                         << "tarvendoquil: cannot open the display: [^\\n]*:59999[^\\n]*\\n";
    QTest::newRow("-platform reaches Qt") << QStringList{"-platform", "no-such-platform"} << "simulated" << 1 << ""
                                          << "tarvendoquil: cannot open the display: [^\\n]*\"no-such-platform\"[^\\n]*\\n";
    // The display is missing here too, so status 2 instead of 1 shows that the driver name is
    // checked first.
    QTest::newRow("unknown driver, before the display") << QStringList{} << "bogus" << 2 << ""
                                                        << "tarvendoquil: [^\\n]*TARVENDOQUIL_DRIVER[^\\n]*\"bogus\"[^\\n]*\\n";
}

void CommandLineTest::endsBeforeWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, driver);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Outcome outcome = runWithoutDisplay(arguments, driver);
    // Checked first, since the status and output of a run that was cut off prove nothing.
    QVERIFY2(outcome.ended, qPrintable(outcome.err));
    QCOMPARE(outcome.status, status);
    // The pattern is anchored at both ends, so an additional line of output fails the test as
    // well.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(outcome.out).hasMatch(), qPrintable(outcome.out));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(outcome.err).hasMatch(), qPrintable(outcome.err));
}
