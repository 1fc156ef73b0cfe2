// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/Unprivileged.h"

#include "tests/support/ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace
{
// Lets a test that runs as root repeat itself as an ordinary user, and tells a test beforehand
// what the machine lacks. The rerun copies the running program and its companions into a temporary
// folder given to nobody, starts the copy through setpriv for the current function and data row
// alone, and judges it by its exit code and the lines QTest prints. The mount check tries the real
// thing in a short-lived process instead of reading settings.
constexpr QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

bool giveTo(const QString &path, const passwd &user)
{
    return ::chown(QFile::encodeName(path).constData(), user.pw_uid, user.pw_gid) == 0;
}
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

QByteArray secondUserMissing()
{
    return ::getpwnam("nobody") ? QByteArray() : QByteArrayLiteral("this machine has no user nobody to act as a second user");
}

QByteArray privateMountsMissing()
{
    // The same steps by util-linux's unshare and mount, in a new program.
    const QTemporaryDir mountPoint;
    QStringList arguments{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    // An ordinary user may mount only as root of a user namespace, which this option has unshare
    // create first.
    if (!runningAsRoot())
        arguments.prepend(QStringLiteral("--map-root-user"));
    arguments << QStringLiteral("mount") << QStringLiteral("-t") << QStringLiteral("tmpfs") << QStringLiteral("-o")
              << QStringLiteral("size=64k") << QStringLiteral("tmpfs") << mountPoint.path();
    const ProgramRun probe = runProgram(QStringLiteral("unshare"), arguments);
    if (mountPoint.isValid() && probe.finished && probe.exitCode == 0)
        return {};
    return "this machine gives this user no mount namespace of its own"
        + QByteArray(runningAsRoot() ? "" : " in a user namespace") + ": unshare says " + probe.err.trimmed();
}

UnprivilegedRun rerunAsNobody(const QObject &testObject, const QStringList &companions)
{
    // This points to storage that the C library reuses: another getpw call before the setpriv line
    // could change the ids used there.
    const passwd *const nobody = ::getpwnam("nobody");
    if (!nobody)
        return {false, "there is no user nobody"};
    QTemporaryDir folder;
    if (!folder.isValid() || !giveTo(folder.path(), *nobody))
        return {false, "no folder for nobody in " + QFile::encodeName(QDir::tempPath())};

    const QFileInfo program(QCoreApplication::applicationFilePath());
    QString copy;
    // The program's own name comes first, so the first target is the one kept in copy and started
    // below.
    for (const QString &name : QStringList{program.fileName()} + companions) {
        const QString target = folder.filePath(name);
        // QFile::copy never overwrites, so a companion named twice ends here as "cannot copy".
        if (!QFile::copy(program.dir().filePath(name), target) || !QFile::setPermissions(target, Executable)
            || !giveTo(target, *nobody))
            return {false, "cannot copy " + QFile::encodeName(name)};
        if (copy.isEmpty())
            copy = target;
    }

    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *const tag = QTest::currentDataTag(); tag && *tag)
        function += QLatin1Char(':') + QString::fromLocal8Bit(tag);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nobody could not write to root's home, so both variables lead to the folder it owns.
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    const ProgramRun run = runProgram(QStringLiteral("setpriv"),
                                      {QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                       QStringLiteral("--clear-groups"), copy, function},
                                      environment, 120000);
    const QByteArray log = run.out + run.err;
    // A skipped test also exits with 0, so the PASS line of this very row is required too. The
    // space before "0 failed" below keeps "10 failed" from matching.
    const QByteArray passed = "PASS   : " + QByteArray(testObject.metaObject()->className()) + "::"
        + QTest::currentTestFunction() + '(' + QTest::currentDataTag() + ')';
    const bool ok = run.finished && run.exitCode == 0 && log.contains(passed) && log.contains(" 0 failed, 0 skipped");
    return {ok, "as nobody: " + QFile::encodeName(function) + '\n' + log};
}
