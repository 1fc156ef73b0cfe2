// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/XdgFolders.h"

#include "system/StderrLine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

void dropRelativeXdgFolder(const char *name)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty() || QDir::isAbsolutePath(QFile::decodeName(value)))
        return;
    // Once dropped, it is gone for the rest of the run: the line is said once.
    qunsetenv(name);
    sayLine(QByteArray(name) + " is the relative path \"" + value + "\", which counts as unset; the default is used");
}
