// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/BuiltLocale.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <clocale>
#include <cstring>

// Compiles the locale, points LOCPATH at its folder and then switches the process to it, in that
// order, since setlocale() searches there. When the build fails, the locale stays as it was and
// isSpoken() is false.
BuiltLocale::BuiltLocale(const QString &name)
{
    if (!m_folder.isValid())
        return;
    const QString locale = name + QStringLiteral(".UTF-8");
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), name, QStringLiteral("-f"), QStringLiteral("UTF-8"), m_folder.filePath(locale)});
    if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit || localedef.exitCode() != 0)
        return;
    // The C library looks for locales in LOCPATH at every setlocale().
    qputenv("LOCPATH", QFile::encodeName(m_folder.path()));
    // setlocale() can succeed without the language's message catalogue; strerror() then still
    // answers in English.
    m_spoken = std::setlocale(LC_ALL, locale.toLatin1().constData()) && std::strcmp(std::strerror(EIO), "Input/output error") != 0;
}

BuiltLocale::~BuiltLocale()
{
    std::setlocale(LC_ALL, "C.UTF-8");
    qunsetenv("LOCPATH");
}
