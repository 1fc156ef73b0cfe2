// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

struct ProgramRun {
    bool finished = false; // exited normally within the time limit
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs program to its end in the given environment (by default the isolated one
// of the test program), with nothing on its standard input, as in CI; killed if
// it takes longer than timeoutMs.
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(), int timeoutMs = 30000);
