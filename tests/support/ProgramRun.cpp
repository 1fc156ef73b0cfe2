// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/ProgramRun.h"

#include <QProcess>

ProgramRun runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    ProgramRun run;
    // waitForFinished is also false when the program could not start, and a crash is no
    // NormalExit.
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    // Still running means the time ran out; the second wait lets the killed process end before its
    // exit code and output are read.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    // A program that never started wrote nothing, so the reason goes into err.
    if (process.error() == QProcess::FailedToStart)
        run.err += "cannot start " + program.toLocal8Bit() + ": " + process.errorString().toLocal8Bit() + '\n';
    return run;
}
