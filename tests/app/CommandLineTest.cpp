// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/ProgramVersion.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ProgramRun.h"

#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The built program started without a display: what it prints and the status it
// ends with, for the command line, the driver choice and the display.
class CommandLineTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void help();
    // Qt Test calls a slot's "_data" namesake first and then runs the slot once for each row it
    // added; the pairing rests on the names alone.
    void endsBeforeWindow_data();
    void endsBeforeWindow();
    void goneStderrCostsNothing();
    void englishInEveryLanguage_data();
    void englishInEveryLanguage();
};

namespace
{
// Runs the program where no display can be opened: the X11 platform and no
// DISPLAY. Anything that would wait for a window is killed after the bound.
ProgramRun runWithoutDisplay(const QStringList &arguments, const QString &driver = QStringLiteral("simulated"),
                              QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    // The environment is a copy, so what is removed or set here reaches the started program and
    // not the test itself.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // insert() replaces a value that is already there: the platform and the driver set here win
    // over whatever the caller's environment holds.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TARVENDOQUIL_DRIVER"), driver);
    return runProgram(QStringLiteral(TARVENDOQUIL_PROGRAM), arguments, environment, 20000);
}
}

void CommandLineTest::help()
{
    const ProgramRun run = runWithoutDisplay({QStringLiteral("--help")});
    // Looked at before the exit code, so that a run cut off by the bound fails with what it had
    // said on stderr.
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.startsWith("Usage: tarvendoquil "), run.out.constData());
    // Fragments looked for anywhere in the output, in any order; the one that is missing is what a
    // failure prints.
    const QByteArrayList told = {"--version", "TARVENDOQUIL_DRIVER", "TARVENDOQUIL_CARD", "$XDG_CONFIG_HOME/Tarvendoquil.ini",
                                 "$XDG_RUNTIME_DIR/tarvendoquil/simulated-card", "Alt+L", "Alt+S", "Exit status"};
    for (const QByteArray &text : told)
        QVERIFY2(run.out.contains(text), text.constData());
}

void CommandLineTest::endsBeforeWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // patterns for the whole output
    QTest::addColumn<QString>("err");

    // The two lines that follow the complaint when the arguments are wrong. A wrong driver or
    // display gets its one line without them.
    const QString usage = QStringLiteral("Usage: tarvendoquil [^\\n]*\\nTry \"tarvendoquil --help\" for more\\.\\n");
    // Escaped because a version has dots: unescaped, "1.2" would match "1x2" too.
    const QString version = "tarvendoquil " + QRegularExpression::escape(QLatin1String(ProgramVersion)) + "\\n";
    QTest::newRow("--version") << QStringList{"--version"} << "simulated" << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << "simulated" << 0 << version << "";
    // One option with its value as the next argument, one with it after "=", and one with none.
    // Were "offscreen" not taken as a value, it would be an unexpected argument and the status 2.
    QTest::newRow("Qt's options are let through") << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "--version"}
                                                  << "simulated" << 0 << version << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "simulated" << 2 << ""
                                    << "tarvendoquil: Unknown option 'bogus'\\.\\n" + usage;
    QTest::newRow("argument") << QStringList{"extra"} << "simulated" << 2 << ""
                              << "tarvendoquil: unexpected argument \"extra\"\\n" + usage;
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << "simulated" << 2 << ""
                                                  << "tarvendoquil: Missing value after '-platform'\\.\\n" + usage;
    // Status 1 is for a display that cannot be opened, 2 for wrong arguments or a wrong driver.
    // The middle of the line is Qt's own wording, so only a fragment of it is pinned.
    QTest::newRow("no display") << QStringList{} << "simulated" << 1 << ""
                                << "tarvendoquil: cannot open the display: [^\\n]*could not connect to display[^\\n]*\\n";
    // DISPLAY is removed from the environment, so ":59999" can be in the message only if the
    // option got through.
    QTest::newRow("-display reaches Qt") << QStringList{"-display", ":59999"} << "simulated" << 1 << ""
                                         << "tarvendoquil: cannot open the display: [^\\n]*:59999[^\\n]*\\n";
    // The environment asks for "xcb", so this name in the message shows that the option overrides
    // it.
    QTest::newRow("-platform reaches Qt") << QStringList{"-platform", "no-such-platform"} << "simulated" << 1 << ""
                                          << "tarvendoquil: cannot open the display: [^\\n]*\"no-such-platform\"[^\\n]*\\n";
    // No display can be opened here either: status 2 rather than 1 shows that the driver is
    // checked first.
    QTest::newRow("unknown driver, before the display") << QStringList{} << "bogus" << 2 << ""
                                                        << "tarvendoquil: [^\\n]*TARVENDOQUIL_DRIVER[^\\n]*\"bogus\"[^\\n]*\\n";
    // What is echoed stays on its one line and cannot steer the terminal.
    QTest::newRow("driver with a newline and an escape")
        << QStringList{} << "bo\ngus\x1b[2J" << 2 << ""
        << "tarvendoquil: TARVENDOQUIL_DRIVER is \"bo\\\\ngus\\\\x1b\\[2J\"[^\\n]*\\n";
    // Four backslashes in this source are two in the pattern, which match one in the output: the
    // newline typed in the argument must come out as a backslash and an "n".
    QTest::newRow("argument with a newline and an escape")
        << QStringList{"ex\ntra\x1b]0;x\x07"} << "simulated" << 2 << ""
        << "tarvendoquil: unexpected argument \"ex\\\\ntra\\\\x1b\\]0;x\\\\x07\"\\n" + usage;
}

void CommandLineTest::endsBeforeWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, driver);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ProgramRun run = runWithoutDisplay(arguments, driver);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, status);
    const QString said = QString::fromLocal8Bit(run.out);
    const QString complained = QString::fromLocal8Bit(run.err);
    // Anchored at both ends, so one line too many fails the row, and an empty pattern demands no
    // output at all.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(said).hasMatch(), qPrintable(said));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(complained).hasMatch(), qPrintable(complained));
}

void CommandLineTest::goneStderrCostsNothing()
{
    // A stderr whose reader has gone: the first line would raise SIGPIPE.
    int pipeEnds[2];
    // The read end is closed before the program starts, so its first write already finds no
    // reader. Left open, the pipe would take the line and the test would prove nothing.
    QVERIFY(::pipe(pipeEnds) == 0);
    ::close(pipeEnds[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const QByteArray program = TARVENDOQUIL_PROGRAM;
    char *const arguments[] = {const_cast<char *>(program.constData()), nullptr};
    // The program's whole environment. The unknown driver makes it write a line to stderr and then
    // end with status 2.
    QByteArrayList environment{"TARVENDOQUIL_DRIVER=bogus", "QT_QPA_PLATFORM=offscreen"};
    std::vector<char *> environmentPointers;
    // By reference: the pointers lead into these very arrays, which must stay unchanged until the
    // program is started.
    for (QByteArray &entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    // The parent keeps SIGPIPE as the program would find it from a shell.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // An ignored signal stays ignored in a started program. If the test inherited SIGPIPE ignored,
    // the program would survive without doing anything for it, so it is put back to its default.
    sigset_t defaulted;
    sigemptyset(&defaulted);
    sigaddset(&defaulted, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaulted);
    // Without this flag the set given above has no effect.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.constData(), &actions, &attributes, arguments, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeEnds[1]);
    // Compared only after the clean-up, since a failed QCOMPARE leaves the function at once.
    // posix_spawn returns the error number itself.
    QCOMPARE(spawned, 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Before the exit status, which means something only for a program that exited by itself; a
    // death by SIGPIPE is reported here by its number.
    QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 2);
}

// Makes an application object without a GUI, so the test itself needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)

void CommandLineTest::englishInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("driver");
    QTest::newRow("--help") << QStringList{"--help"} << "simulated";
    QTest::newRow("Qt's parser refuses an option") << QStringList{"--bogus"} << "simulated";
    QTest::newRow("unknown driver") << QStringList{} << "bogus";
    QTest::newRow("no display") << QStringList{} << "simulated";
    QTest::newRow("--presets") << QStringList{"--presets"} << "simulated";
}

void CommandLineTest::englishInEveryLanguage()
{
    // Scripts read the lines and the output: a German session gets the C locale's, byte for byte.
    QFETCH(QStringList, arguments);
    QFETCH(QString, driver);
    // The expected text is the program's own output in the test's environment, so rewording a
    // message does not touch this test.
    const ProgramRun english = runWithoutDisplay(arguments, driver);
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    // LC_ALL would override LANG. LANGUAGE in turn counts only when the locale is not "C", hence
    // both of them are set.
    german.remove(QStringLiteral("LC_ALL"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const ProgramRun inGerman = runWithoutDisplay(arguments, driver, german);
    QVERIFY2(english.finished && inGerman.finished, inGerman.err.constData());
    QCOMPARE(inGerman.exitCode, english.exitCode);
    QCOMPARE(inGerman.out, english.out);
    QCOMPARE(inGerman.err, english.err);
}

#include "CommandLineTest.moc"
