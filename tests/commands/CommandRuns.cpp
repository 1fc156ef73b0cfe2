// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/commands/CommandRuns.h"

#include "mixer/MixerControls.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

// Runs the built program and amixer as child processes and turns what they print or log into lists
// a test can compare. The environments build on each other: withoutDisplay() copies this process's
// own and changes the copy, overAlsa() changes that further, and the result goes to runCommand()
// or the amixer helpers. The test process's own environment stays as it was.
QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tarvendoquil");
}

QProcessEnvironment withoutDisplay()
{
    // Taken at the time of the call, so variables a test has set with qputenv before are passed on
    // too.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TARVENDOQUIL_DRIVER"), QStringLiteral("simulated"));
    return environment;
}

QProcessEnvironment overAlsa(const QString &device, const QString &statePath, const QString &logPath)
{
    QProcessEnvironment environment = withoutDisplay();
    // Replaces the "simulated" that withoutDisplay() put there.
    environment.insert(QStringLiteral("TARVENDOQUIL_DRIVER"), QStringLiteral("alsa"));
    environment.insert(QStringLiteral("TARVENDOQUIL_CARD"), device);
    environment.insert(QStringLiteral("TARVENDOQUIL_TEST_CARD_STATE"), statePath);
    environment.insert(QStringLiteral("TARVENDOQUIL_TEST_CARD_WRITE_LOG"), logPath);
    return environment;
}

ProgramRun runCommand(const QStringList &arguments, const QProcessEnvironment &environment)
{
    return runProgram(programPath(), arguments, environment, 20000);
}

void amixerSets(const QProcessEnvironment &environment, const QString &device, const char *control, const char *values)
{
    const ProgramRun amixer = runProgram(QStringLiteral("amixer"),
                                         {"-q", "-D", device, "cset", QStringLiteral("name=%1").arg(control), values}, environment);
    // Ends only this helper on failure; the caller goes on with the test marked as failed.
    QVERIFY2(amixer.finished && amixer.exitCode == 0, amixer.err.constData());
}

QByteArrayList amixerReadsTheCard(const QProcessEnvironment &environment, const QString &device)
{
    QByteArrayList card;
    for (const MixerControl &control : MixerControls) {
        const ProgramRun amixer =
            runProgram(QStringLiteral("amixer"), {"-D", device, "cget", QStringLiteral("name=%1").arg(control.name)}, environment);
        // Stays in the list if no values line is found, so a failed read shows up in the caller's
        // comparison with amixer's own message.
        QByteArray values = "(amixer failed: " + amixer.err.trimmed() + ')';
        for (const QByteArray &line : amixer.out.split('\n'))
            if (line.startsWith("  : values="))
                values = line.mid(11);
        card.append(QByteArray(control.name) + '=' + values);
    }
    return card;
}

QByteArrayList writesLogged(const QString &logPath, qint64 pid)
{
    QFile log(logPath);
    // A log that cannot be opened, such as one not yet created, counts as no writes.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList writes;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // A line "123<tab>text" gives "text" for pid 123 or 0. The empty piece after the last
        // newline has no tab and is dropped.
        if (tab > 0 && (pid == 0 || line.left(tab).toLongLong() == pid))
            writes.append(line.mid(tab + 1));
    }
    return writes;
}
