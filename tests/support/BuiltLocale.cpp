// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/BuiltLocale.h"

#include <QProcess>

bool buildLocale(const QString &folder, const QString &name)
{
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), name, QStringLiteral("-f"), QStringLiteral("UTF-8"), folder + QLatin1Char('/') + name + QStringLiteral(".UTF-8")});
    return localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit && localedef.exitCode() == 0;
}
