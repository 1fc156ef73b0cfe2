// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
QString runtimeTemplate()
{
    const QFileInfo shared(QStringLiteral("/dev/shm"));
    const QString base = shared.isDir() && shared.isWritable() ? shared.filePath() : QDir::tempPath();
    return base + QStringLiteral("/tarvendoquil-runtime-XXXXXX");
}
}

IsolatedEnvironment::IsolatedEnvironment()
    : m_runtime(runtimeTemplate())
{
    // A runtime folder must be private to its user, or Qt warns and looks elsewhere.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("TARVENDOQUIL_DRIVER", "simulated");
    // The English texts and numbers that the tests compare with, whatever the
    // developer's own language; a test of another language asks for it.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool isChildRun()
{
    return !qEnvironmentVariableIsEmpty(ChildBodyVariable);
}

void isolateTestProgram()
{
    // The parent's folders, which the child is to share, and which the parent removes.
    if (isChildRun())
        return;
    // Lives until the program ends, and removes its folders then.
    static const IsolatedEnvironment isolated;
}
