// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/UserFiles.h"

#include "system/StderrLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString words(const QByteArray &problem)
{
    return QString::fromLocal8Bit(problem);
}

// How a problem's sentence names a file: "it" for the one asked for.
QString named(const QString &path, const QString &asked)
{
    return path == asked ? QStringLiteral("it") : QLatin1Char('"') + path + QLatin1Char('"');
}

QString othersLink(const QString &link, const QString &asked, uid_t owner)
{
    return named(link, asked) + QStringLiteral(" is a symbolic link of another user (uid %1), which is not followed").arg(owner);
}

// What the asked name leads to, following only the user's own links.
struct Target {
    QString path;
    bool exists = false;
    struct stat status {};
    FileRefusal problem;
};

Target followOwnLinks(const QString &asked)
{
    Target target;
    target.path = asked;
    for (int links = 0;; ++links) {
        if (::lstat(encoded(target.path).constData(), &target.status) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                target.problem = named(target.path, asked) + QStringLiteral(" cannot be examined: ") + words(errorText(errno));
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        if (target.status.st_uid != ::geteuid()) {
            target.problem = othersLink(target.path, asked, target.status.st_uid);
            return target;
        }
        if (links == MaxOwnLinks) {
            target.problem = named(asked, asked) + QStringLiteral(" leads through more than %1 symbolic links").arg(MaxOwnLinks);
            return target;
        }
        QByteArray next(PATH_MAX, '\0');
        const ssize_t length = ::readlink(encoded(target.path).constData(), next.data(), std::size_t(next.size()));
        if (length < 0) {
            target.problem = named(target.path, asked) + QStringLiteral(" cannot be followed: ") + words(errorText(errno));
            return target;
        }
        next.resize(length);
        const QString step = QFile::decodeName(next);
        target.path = QDir::isAbsolutePath(step) ? step : QFileInfo(target.path).path() + QLatin1Char('/') + step;
    }
}

qint64 bytesIn(int kiB)
{
    return qint64(kiB) * 1024;
}

bool isTooLarge(const Target &target, int maxKiB)
{
    return target.exists && S_ISREG(target.status.st_mode) && target.status.st_size > bytesIn(maxKiB);
}

// A file past the bound is refused whole, by a read and a replace alike:
// replacing it would lose what it holds.
FileRefusal tooLargeProblem(const Target &target, const QString &asked, int maxKiB)
{
    return named(target.path, asked) + QStringLiteral(" is %1 bytes, over the bound of %2 KiB").arg(target.status.st_size).arg(maxKiB);
}

bool mayWrite(const QString &path)
{
    return ::faccessat(AT_FDCWD, encoded(path).constData(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// Other users could replace a file in a folder they may write into, or plant a
// link there, between any check and the write.
FileRefusal openFolderProblem(const QString &folder)
{
    struct stat status;
    if (::stat(encoded(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return {};
    return QStringLiteral("is open to other users (mode 0%1)").arg(status.st_mode & 07777, 0, 8);
}
}

FileRefusal readyFolder(const QString &folder, const QString &named)
{
    // With mode 0700, as the XDG rules make a configuration folder, and so are
    // its missing parents; a link that leads nowhere is no folder made.
    if (!QFileInfo(folder).isDir() && (!makeFolder(folder).isEmpty() || !QFileInfo(folder).isDir()))
        return named + QStringLiteral(" cannot be created");
    struct stat status;
    if (::stat(encoded(folder).constData(), &status) == 0 && status.st_uid != ::geteuid())
        return named + QStringLiteral(" belongs to another user (uid %1)").arg(status.st_uid);
    if (const FileRefusal problem = openFolderProblem(folder); !problem.isEmpty())
        return named + QLatin1Char(' ') + problem;
    if (!mayWrite(folder))
        return named + QStringLiteral(" is not writable");
    return {};
}

UserFileRead readUserFile(const QString &path, int maxKiB)
{
    const Target target = followOwnLinks(path);
    if (!target.problem.isEmpty() || !target.exists)
        return {{}, target.problem};
    if (!S_ISREG(target.status.st_mode))
        return {{}, named(target.path, path) + QLatin1Char(' ') + words(wrongKind(target.status.st_mode, "a regular file"))};
    if (isTooLarge(target, maxKiB))
        return {{}, tooLargeProblem(target, path, maxKiB)};
    // Opened without following a link and without waiting, should anything have taken its place since.
    const SmallFile file = readSmallRegularFile(target.path, maxKiB);
    if (!file.problem.isEmpty())
        return {{}, named(target.path, path) + QLatin1Char(' ') + words(file.problem)};
    return {file.content, {}};
}

FileRefusal replaceUserFile(const QString &path, int maxKiB, Durability durability,
                            const std::function<std::optional<QByteArray>(const QByteArray &)> &change)
{
    const Target target = followOwnLinks(path);
    if (!target.problem.isEmpty())
        return target.problem;
    const QString targetFolder = QFileInfo(target.path).path();
    if (target.exists && !S_ISREG(target.status.st_mode))
        return named(target.path, path) + QLatin1Char(' ') + words(wrongKind(target.status.st_mode, "a regular file"));
    if (target.path != path) {
        if (const FileRefusal problem = openFolderProblem(targetFolder); !problem.isEmpty())
            return QStringLiteral("the folder of \"%1\" %2").arg(target.path, problem);
    }
    if (target.exists && !mayWrite(target.path))
        return target.path == path ? QStringLiteral("the file is not writable") : named(target.path, path) + QStringLiteral(" is not writable");
    if (target.path != path && !mayWrite(targetFolder))
        return QStringLiteral("the folder of \"%1\" is not writable").arg(target.path);

    if (isTooLarge(target, maxKiB))
        return tooLargeProblem(target, path, maxKiB);
    QByteArray old;
    if (target.exists) {
        const SmallFile file = readSmallRegularFile(target.path, maxKiB);
        if (!file.problem.isEmpty())
            return named(target.path, path) + QLatin1Char(' ') + words(file.problem);
        old = file.content;
    }
    const std::optional<QByteArray> content = change(old);
    if (!content)
        return {};
    // What the next read would refuse is never written.
    if (content->size() > bytesIn(maxKiB))
        return QStringLiteral("the changed file would be %1 bytes, over the bound of %2 KiB").arg(content->size()).arg(maxKiB);
    if (const FileProblem problem = replaceFile(target.path, *content, durability); !problem.isEmpty())
        return named(target.path, path) + QLatin1Char(' ') + words(problem);
    return {};
}

FileRefusal removeUserFile(const QString &path, int maxKiB)
{
    Target atPath;
    atPath.path = path;
    if (::lstat(encoded(path).constData(), &atPath.status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRefusal() : QStringLiteral("it cannot be examined: ") + words(errorText(errno));
    atPath.exists = true;
    const auto &status = atPath.status;
    if (S_ISLNK(status.st_mode) && status.st_uid != ::geteuid())
        return othersLink(path, path, status.st_uid);
    if (!S_ISLNK(status.st_mode) && !S_ISREG(status.st_mode))
        return QStringLiteral("it ") + words(wrongKind(status.st_mode, "a regular file"));
    if (isTooLarge(atPath, maxKiB))
        return tooLargeProblem(atPath, path, maxKiB);
    if (::unlink(encoded(path).constData()) != 0 && errno != ENOENT)
        return QStringLiteral("it cannot be removed: ") + words(errorText(errno));
    return {};
}
