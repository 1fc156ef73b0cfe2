// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileFiles.h"

#include "system/LockFile.h"
#include "system/PrivateFiles.h"
#include "system/XdgFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Far longer than any save takes, short enough that a holder that never lets
// go only delays the window.
constexpr std::chrono::milliseconds LockPatience{1000};

// Enough for a dotfiles manager's link to a link; more is a loop.
constexpr int MaxLinks = 8;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString words(const QByteArray &problem)
{
    return QString::fromLocal8Bit(problem);
}

// How a problem's sentence names a file: "it" for the profile itself.
QString named(const QString &path, const QString &profile)
{
    return path == profile ? QStringLiteral("it") : QLatin1Char('"') + path + QLatin1Char('"');
}

// What the profile's name leads to, following only the user's own links.
struct Target {
    QString path;
    bool exists = false;
    struct stat status {};
    QString problem;
};

Target followOwnLinks(const QString &profile)
{
    Target target;
    target.path = profile;
    for (int links = 0;; ++links) {
        if (::lstat(encoded(target.path).constData(), &target.status) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                target.problem = named(target.path, profile) + QStringLiteral(" cannot be examined: ") + words(std::strerror(errno));
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        if (target.status.st_uid != ::geteuid()) {
            target.problem = named(target.path, profile) + QStringLiteral(" is a symbolic link of another user (uid %1), which is not followed")
                                                              .arg(target.status.st_uid);
            return target;
        }
        if (links == MaxLinks) {
            target.problem = named(profile, profile) + QStringLiteral(" leads through more than %1 symbolic links").arg(MaxLinks);
            return target;
        }
        QByteArray next(PATH_MAX, '\0');
        const ssize_t length = ::readlink(encoded(target.path).constData(), next.data(), std::size_t(next.size()));
        if (length < 0) {
            target.problem = named(target.path, profile) + QStringLiteral(" cannot be followed: ") + words(std::strerror(errno));
            return target;
        }
        next.resize(length);
        const QString step = QFile::decodeName(next);
        target.path = QDir::isAbsolutePath(step) ? step : QFileInfo(target.path).path() + QLatin1Char('/') + step;
    }
}

bool isTooLarge(const Target &target)
{
    return target.exists && S_ISREG(target.status.st_mode) && target.status.st_size > qint64(ProfileLimitKiB) * 1024;
}

bool mayWrite(const QString &path)
{
    return ::faccessat(AT_FDCWD, encoded(path).constData(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// Other users could replace a file in a folder they may write into, or plant a
// link there, between any check and the write.
QString openFolderProblem(const QString &folder)
{
    struct stat status;
    if (::stat(encoded(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return {};
    return QStringLiteral("is open to other users (mode 0%1)").arg(status.st_mode & 07777, 0, 8);
}

QString readyFolderProblem(const QString &folder)
{
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            return QStringLiteral("its folder cannot be created");
        ::chmod(encoded(folder).constData(), 0700); // as the XDG rules make a configuration folder
    }
    if (const QString problem = openFolderProblem(folder); !problem.isEmpty())
        return QStringLiteral("its folder ") + problem;
    return {};
}
}

QString profileFilePath(const QString &application)
{
    dropRelativeXdgFolder("XDG_CONFIG_HOME");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + application
        + QLatin1StringView(".ini");
}

ProfileRead readProfileFile(const QString &path)
{
    const Target target = followOwnLinks(path);
    if (!target.problem.isEmpty() || !target.exists)
        return {{}, target.problem, false};
    if (!S_ISREG(target.status.st_mode))
        return {{}, named(target.path, path) + QLatin1Char(' ') + words(wrongKind(target.status.st_mode, "a regular file")), false};
    // Opened without following a link and without waiting, should anything have taken its place since.
    const SmallFile file = readSmallRegularFile(target.path, ProfileLimitKiB);
    if (!file.problem.isEmpty())
        return {{}, named(target.path, path) + QLatin1Char(' ') + words(file.problem), isTooLarge(target)};
    return {file.content, {}, false};
}

QString changeProfileFile(const QString &path, const std::function<bool(ProfileIni &)> &edit)
{
    const QString folder = QFileInfo(path).path();
    if (const QString problem = readyFolderProblem(folder); !problem.isEmpty())
        return problem;
    if (!mayWrite(folder))
        return QStringLiteral("its folder is not writable");
    // A lock of its own, beside the file and never replaced, so that two savers
    // never build on the same old file; closing it at the end gives it back.
    LockFile lock(path + QLatin1StringView(".lock"));
    if (const FileProblem problem = lock.acquire(LockPatience); !problem.isEmpty())
        return QStringLiteral("its lock \"%1\" %2").arg(lock.path(), words(problem));

    const Target target = followOwnLinks(path);
    if (!target.problem.isEmpty())
        return target.problem;
    const QString targetFolder = QFileInfo(target.path).path();
    if (target.exists && !S_ISREG(target.status.st_mode))
        return named(target.path, path) + QLatin1Char(' ') + words(wrongKind(target.status.st_mode, "a regular file"));
    if (target.path != path) {
        if (const QString problem = openFolderProblem(targetFolder); !problem.isEmpty())
            return QStringLiteral("the folder of \"%1\" %2").arg(target.path, problem);
    }
    if (target.exists && !mayWrite(target.path))
        return target.path == path ? QStringLiteral("the file is not writable") : named(target.path, path) + QStringLiteral(" is not writable");
    if (target.path != path && !mayWrite(targetFolder))
        return QStringLiteral("the folder of \"%1\" is not writable").arg(target.path);

    QByteArray content;
    if (target.exists && !isTooLarge(target)) {
        const SmallFile file = readSmallRegularFile(target.path, ProfileLimitKiB);
        if (!file.problem.isEmpty())
            return named(target.path, path) + QLatin1Char(' ') + words(file.problem);
        content = file.content;
    }
    ProfileIni ini(content);
    if (!edit(ini))
        return {};
    if (const FileProblem problem = replaceFile(target.path, ini.text(), Durability::Flushed); !problem.isEmpty())
        return named(target.path, path) + QLatin1Char(' ') + words(problem);
    return {};
}
