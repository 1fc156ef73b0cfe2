// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/ChildProcess.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

void runChildWhenAsked(std::initializer_list<NamedChildBody> bodies)
{
    if (!isChildRun())
        return;
    const QByteArray asked = qgetenv(ChildBodyVariable);
    for (const NamedChildBody &named : bodies) {
        if (asked == named.name) {
            // mid(1) drops the program's path, leaving the arguments given to runInChild().
            named.body(QCoreApplication::arguments().mid(1));
            // _exit() does not flush stdio, so output still in its buffers would be lost.
            std::fflush(nullptr);
            ::_exit(0);
        }
    }
    // Ending here keeps a child with an unknown name from running the tests instead.
    std::fprintf(stderr, "this test program has no child body \"%s\"\n", asked.constData());
    std::fflush(nullptr);
    ::_exit(98);
}

ChildResult runInChild(const char *body, const QStringList &arguments, int timeoutMs)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildBodyVariable), QString::fromLatin1(body));
    child.setProcessEnvironment(environment);
    // A body that reads stdin meets its end at once rather than waiting.
    child.setStandardInputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildResult result;
    if (!child.waitForStarted())
        return result;
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        // Collects the killed child, so that what it wrote before can be read below.
        child.waitForFinished();
    } else {
        result.exited = child.exitStatus() == QProcess::NormalExit;
    }
    // An exit code means something just after a normal exit, so a signal or timeout gives -1.
    result.status = result.exited ? child.exitCode() : -1;
    result.out = child.readAllStandardOutput();
    result.err = child.readAllStandardError();
    return result;
}
