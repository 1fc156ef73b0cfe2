// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/UserFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Reads, replaces and removes files that the user may have linked elsewhere, and words each
// refusal. Reading and replacing start with followOwnLinks, which gives the end of the chain and
// its status; the checks and the calls of PrivateFiles then use that path, so a link stays in
// place while its file is replaced. Removing looks at the asked name alone and follows nothing.
// The checks come before the file is opened or changed, so a refusal leaves it as it was.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The sentences that say what is wrong with a file begin with the file or
// folder that they are about: in the window, after a colon and a line break.

// How a problem's sentence names a file: "it" for the one asked for.
Words named(const QString &path, const QString &asked)
{
    if (path != asked) {
        //: A file named by its path, which begins the sentence that says what is wrong with it.
        return Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "\"%1\""), {path});
    }
    //: The file asked for, which the sentence before names by its path; it
    //: begins the sentence that says what is wrong with it.
    return Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "it"));
}

Words theFile()
{
    //: The file asked for, which the sentence before names by its path, in
    //: "the file is not writable".
    return Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "the file"));
}

// The folder of the file that a link leads to.
Words folderOf(const QString &path)
{
    //: The folder of a file that a symbolic link leads to, which begins the
    //: sentence that says what is wrong with it.
    return Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "the folder of \"%1\""), {path});
}

Words othersLink(const QString &link, const QString &asked, uid_t owner)
{
    return Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "%1 is a symbolic link of another user (uid %2), which is not followed"),
                 {named(link, asked), owner});
}

// What the asked name leads to, following only the user's own links.
struct Target {
    // The last name reached, also when a problem stopped the walk there.
    QString path;
    // followOwnLinks leaves this false both for a missing file and for a problem, so the problem
    // has to be looked at first.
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
                target.problem = FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be examined: %2"), errno).about(named(target.path, asked));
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
            target.problem = Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "%1 leads through more than %2 symbolic links"),
                                   {named(asked, asked), MaxOwnLinks});
            return target;
        }
        QByteArray next(PATH_MAX, '\0');
        const ssize_t length = ::readlink(encoded(target.path).constData(), next.data(), std::size_t(next.size()));
        if (length < 0) {
            target.problem = FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be followed: %2"), errno).about(named(target.path, asked));
            return target;
        }
        next.resize(length);
        const QString step = QFile::decodeName(next);
        target.path = QDir::isAbsolutePath(step) ? step : QFileInfo(target.path).path() + QLatin1Char('/') + step;
    }
}

// Widened before multiplying, since 2097152 KiB would already overflow a 32-bit int.
qint64 bytesIn(int kiB)
{
    return qint64(kiB) * 1024;
}

bool isTooLarge(const Target &target, int maxKiB)
{
    // The size means content only for a regular file; a file of exactly the bound passes.
    return target.exists && S_ISREG(target.status.st_mode) && target.status.st_size > bytesIn(maxKiB);
}

// A file past the bound is refused whole, by a read and a replace alike:
// replacing it would lose what it holds.
FileRefusal tooLargeProblem(const Target &target, const QString &asked, int maxKiB)
{
    return Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "%1 is %2 bytes, over the bound of %3 KiB"),
                 {named(target.path, asked), target.status.st_size, maxKiB});
}

bool mayWrite(const QString &path)
{
    // Asks for the effective user, as the owner checks do. Only EACCES counts as a no: a missing
    // file or another error passes, and the write itself reports what is wrong.
    return ::faccessat(AT_FDCWD, encoded(path).constData(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// Other users could replace a file in a folder they may write into, or plant a
// link there, between any check and the write.
FileProblem openFolderProblem(const QString &folder)
{
    struct stat status;
    if (::stat(encoded(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return {};
    return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is open to other users (mode 0%2)"), {QString::number(status.st_mode & 07777, 8)});
}

const char *const NotWritable = QT_TRANSLATE_NOOP("FileProblem", "%1 is not writable");
}

FileRefusal readyFolder(const QString &folder)
{
    //: The folder of the file that the sentence before names by its path; it
    //: begins the sentence that says what is wrong with it.
    return readyFolder(folder, Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "its folder")));
}

FileRefusal readyFolder(const QString &folder, const Words &named)
{
    // With mode 0700, as the XDG rules make a configuration folder, and so are
    // its missing parents; a link that leads nowhere is no folder made.
    if (!QFileInfo(folder).isDir() && (!makeFolder(folder).isEmpty() || !QFileInfo(folder).isDir()))
        return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be created")).about(named);
    struct stat status;
    if (::stat(encoded(folder).constData(), &status) == 0 && status.st_uid != ::geteuid())
        return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 belongs to another user (uid %2)"), {status.st_uid}).about(named);
    if (const FileProblem problem = openFolderProblem(folder); !problem.isEmpty())
        return problem.about(named);
    if (!mayWrite(folder))
        return FileProblem(NotWritable).about(named);
    return {};
}

UserFileRead readUserFile(const QString &path, int maxKiB)
{
    const Target target = followOwnLinks(path);
    if (!target.problem.isEmpty() || !target.exists)
        return {{}, target.problem};
    if (!S_ISREG(target.status.st_mode))
        return {{}, wrongKind(target.status.st_mode, FileKind::RegularFile).about(named(target.path, path))};
    if (isTooLarge(target, maxKiB))
        return {{}, tooLargeProblem(target, path, maxKiB)};
    // Opened without following a link and without waiting, should anything have taken its place since.
    const SmallFile file = readSmallRegularFile(target.path, maxKiB);
    if (!file.problem.isEmpty())
        return {{}, file.problem.about(named(target.path, path))};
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
        return wrongKind(target.status.st_mode, FileKind::RegularFile).about(named(target.path, path));
    if (target.path != path) {
        if (const FileProblem problem = openFolderProblem(targetFolder); !problem.isEmpty())
            return problem.about(folderOf(target.path));
    }
    if (target.exists && !mayWrite(target.path))
        return FileProblem(NotWritable).about(target.path == path ? theFile() : named(target.path, path));
    if (target.path != path && !mayWrite(targetFolder))
        return FileProblem(NotWritable).about(folderOf(target.path));

    if (isTooLarge(target, maxKiB))
        return tooLargeProblem(target, path, maxKiB);
    QByteArray old;
    if (target.exists) {
        const SmallFile file = readSmallRegularFile(target.path, maxKiB);
        if (!file.problem.isEmpty())
            return file.problem.about(named(target.path, path));
        old = file.content;
    }
    const std::optional<QByteArray> content = change(old);
    if (!content)
        return {};
    // What the next read would refuse is never written.
    if (content->size() > bytesIn(maxKiB))
        return Words("UserFiles", QT_TRANSLATE_NOOP("UserFiles", "the changed file would be %1 bytes, over the bound of %2 KiB"),
                     {content->size(), maxKiB});
    if (const FileProblem problem = replaceFile(target.path, *content, durability); !problem.isEmpty())
        return problem.about(named(target.path, path));
    return {};
}

FileRefusal removeUserFile(const QString &path, int maxKiB)
{
    Target atPath;
    atPath.path = path;
    if (::lstat(encoded(path).constData(), &atPath.status) != 0)
        return errno == ENOENT || errno == ENOTDIR
            ? FileRefusal()
            : FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be examined: %2"), errno).about(named(path, path));
    atPath.exists = true;
    const auto &status = atPath.status;
    if (S_ISLNK(status.st_mode) && status.st_uid != ::geteuid())
        return othersLink(path, path, status.st_uid);
    if (!S_ISLNK(status.st_mode) && !S_ISREG(status.st_mode))
        return wrongKind(status.st_mode, FileKind::RegularFile).about(named(path, path));
    if (isTooLarge(atPath, maxKiB))
        return tooLargeProblem(atPath, path, maxKiB);
    if (::unlink(encoded(path).constData()) != 0 && errno != ENOENT)
        return FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be removed: %2"), errno).about(named(path, path));
    return {};
}
