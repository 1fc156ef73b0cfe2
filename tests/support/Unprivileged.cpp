// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/Unprivileged.h"

#include "tests/support/ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace
{
// Lets a test that runs as root repeat its current function as the user nobody, and probes whether
// the machine offers what such cases need. The rerun fills a temporary folder that nobody owns
// with copies of the program, its companions and any ALSA files, starts the copy through setpriv
// and reads the verdict from its output. A failure comes back to the test as text; from the two
// probes, empty text means that nothing is missing. The permissions here come to 0755, whatever
// the source file had.
constexpr QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

bool giveTo(const QString &path, const passwd &user)
{
    return ::chown(QFile::encodeName(path).constData(), user.pw_uid, user.pw_gid) == 0;
}

bool copyFor(const QString &source, const QString &target, const passwd &user)
{
    return QFile::copy(source, target) && QFile::setPermissions(target, Executable) && giveTo(target, user);
}

// A copy of the configuration in the folder, beside copies of the plugins
// that it names by their path ("lib "/…/libasound_module_ctl_….so""), which
// it then names there. The copy's path, or why there is none.
QString copyAlsaConfiguration(const QString &configuration, const QDir &folder, const passwd &user, QByteArray &problem)
{
    QFile file(configuration);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "cannot read " + QFile::encodeName(configuration);
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression library(QStringLiteral("\\blib\\s+\"([^\"]+)\""));
    // The matches are found in the text as it was read, so the replacements below do not shift
    // those still to come.
    for (const QRegularExpressionMatch &match : library.globalMatch(text)) {
        const QString plugin = match.captured(1);
        const QString copy = folder.filePath(QFileInfo(plugin).fileName());
        // A plugin named twice is copied once: QFile::copy refuses a target that exists.
        if (!QFile::exists(copy) && !copyFor(plugin, copy, user)) {
            problem = "cannot copy " + QFile::encodeName(plugin);
            return {};
        }
        // With its quotes, the path does not match inside a longer one. Each mention is replaced
        // at once, so a later match of the same plugin finds nothing left to change.
        text.replace(QLatin1Char('"') + plugin + QLatin1Char('"'), QLatin1Char('"') + copy + QLatin1Char('"'));
    }
    const QString copy = folder.filePath(QStringLiteral("asound.conf"));
    QFile written(copy);
    // QFile buffers what it writes, so a full disk may show only at the flush.
    if (!written.open(QIODevice::WriteOnly) || written.write(text.toUtf8()) < 0 || !written.flush() || !giveTo(copy, user)) {
        problem = "cannot write " + QFile::encodeName(copy);
        return {};
    }
    return copy;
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
    // Private propagation keeps the trial mount out of the machine's own namespace; it goes when
    // the program ends, so nothing is unmounted here.
    QStringList arguments{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    // An ordinary user may mount only as root of a user namespace, which this option sets up.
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

UnprivilegedRun rerunAsNobody(const QObject &testObject, const QStringList &companions, const QString &alsaConfiguration)
{
    // This points to storage that the C library reuses: another getpwnam before the setpriv
    // arguments are built could change the ids.
    const passwd *const nobody = ::getpwnam("nobody");
    if (!nobody)
        return {false, "there is no user nobody"};
    QTemporaryDir folder;
    // QTemporaryDir opens its folder to the owner alone, so nobody must own it to enter.
    if (!folder.isValid() || !giveTo(folder.path(), *nobody))
        return {false, "no folder for nobody in " + QFile::encodeName(QDir::tempPath())};

    const QFileInfo program(QCoreApplication::applicationFilePath());
    QString copy;
    // The program comes first, so the first target is the one that setpriv starts.
    for (const QString &name : QStringList{program.fileName()} + companions) {
        const QString target = folder.filePath(name);
        if (!copyFor(program.dir().filePath(name), target, *nobody))
            return {false, "cannot copy " + QFile::encodeName(name)};
        if (copy.isEmpty())
            copy = target;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!alsaConfiguration.isEmpty()) {
        QByteArray problem;
        const QString configuration = copyAlsaConfiguration(alsaConfiguration, QDir(folder.path()), *nobody, problem);
        if (configuration.isEmpty())
            return {false, problem};
        environment.insert(QLatin1StringView(TestAlsaConfigurationVariable), configuration);
    }

    // Qt Test takes a single data row as function:tag, say "opens:read only"; without a row the
    // function's name stands alone.
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *const tag = QTest::currentDataTag(); tag && *tag)
        function += QLatin1Char(':') + QString::fromLocal8Bit(tag);

    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    // Without --clear-groups the rerun would keep root's supplementary groups, and with them
    // access that nobody lacks.
    const ProgramRun run = runProgram(QStringLiteral("setpriv"),
                                      {QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                       QStringLiteral("--clear-groups"), copy, function},
                                      environment, 120000);
    const QByteArray log = run.out + run.err;
    const QByteArray passed = "PASS   : " + QByteArray(testObject.metaObject()->className()) + "::"
        + QTest::currentTestFunction() + '(' + QTest::currentDataTag() + ')';
    // The exit code alone is not enough, since a skipped test also exits with 0. The space before
    // "0 failed" keeps "10 failed" from matching.
    const bool ok = run.finished && run.exitCode == 0 && log.contains(passed) && log.contains(" 0 failed, 0 skipped");
    return {ok, "as nobody: " + QFile::encodeName(function) + '\n' + log};
}
