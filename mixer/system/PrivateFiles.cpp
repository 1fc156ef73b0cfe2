// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/system/PrivateFiles.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// One number makes times easy to compare: 2 s and 5 ns give 2'000'000'005.
std::int64_t nanoseconds(const timespec &time)
{
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileProblem failed(const char *what, int error)
{
    return FileProblem(what) + ": " + std::strerror(error);
}
}

// A symbolic link has no case here and would be "of an unknown kind", so callers sort links out
// first. A FIFO in place of a folder gives "is a FIFO, not a folder".
FileProblem wrongKind(const unsigned mode, const char *wanted)
{
    const char *kind = S_ISDIR(mode) ? "a folder"
        : S_ISREG(mode)              ? "a regular file"
        : S_ISFIFO(mode)             ? "a FIFO"
        : S_ISCHR(mode)              ? "a character device"
        : S_ISBLK(mode)              ? "a block device"
        : S_ISSOCK(mode)             ? "a socket"
                                     : "of an unknown kind";
    return FileProblem("is ") + kind + ", not " + wanted;
}

namespace
{
// Reads to the end of the file or until room bytes are in; false on an error.
bool readUpTo(int fd, QByteArray &content, qsizetype room)
{
    // Sized to the full room so that read can fill it directly, and cut to what came in at the
    // end. After an error it keeps the full size, so the caller has to clear it.
    content.resize(room);
    qsizetype filled = 0;
    while (filled < room) {
        const ssize_t got = ::read(fd, content.data() + filled, std::size_t(room - filled));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return false;
        // An interrupted read adds nothing and is tried again.
        filled += got > 0 ? got : 0;
    }
    content.resize(filled);
    return true;
}

// Goes on after a short write until everything is out; empty content succeeds without a write.
bool writeAll(int fd, const QByteArray &content)
{
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t put = ::write(fd, content.constData() + written, std::size_t(content.size() - written));
        if (put < 0 && errno != EINTR)
            return false;
        written += put > 0 ? put : 0;
    }
    return true;
}
}

FileStamp FileStamp::of(const struct stat &status)
{
    // A replacement shows in the inode number, an edit in place in the times. The change time is
    // included because a program can set the modification time back, but not that one.
    return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

// Stamps a link itself, not its target. None means that lstat failed for whatever reason, not only
// that nothing is there.
std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp::of(status);
}

FileProblem privateFolderProblem(const QString &folder)
{
    struct stat status;
    // A missing folder is no problem here, so an empty result does not prove that the folder
    // exists.
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return errno == ENOENT ? FileProblem() : failed("cannot be examined", errno);
    if (S_ISLNK(status.st_mode))
        return "is a symbolic link";
    if (!S_ISDIR(status.st_mode))
        return wrongKind(status.st_mode, "a folder");
    if (status.st_uid != ::geteuid())
        return "belongs to another user (uid " + QByteArray::number(status.st_uid) + ')';
    // Any permission bit for group or others is refused: 0750 leaves 050 and is reported as "mode
    // 0750", while 0700 leaves 0.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return "is open to other users (mode 0" + QByteArray::number(status.st_mode & 07777, 8) + ')';
    return {};
}

FileProblem makeFolder(const QString &folder)
{
    // EEXIST passes whatever stands there, even a file or another user's folder;
    // privateFolderProblem tells those apart. Only the last part of the path is made, so a missing
    // parent is a problem.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST)
        return {};
    return failed("cannot be created", errno);
}

// A missing file gives neither stamp nor problem. A file that is refused normally has both and no
// content, so its stamp still shows when it changes.
SmallFile readSmallRegularFile(const QString &path, int maxKiB)
{
    SmallFile file;
    const QByteArray name = QFile::encodeName(path);
    // No blocking open: a FIFO would otherwise wait for a writer that never comes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Kept before stampOf, whose lstat may overwrite errno.
        const int error = errno;
        file.stamp = stampOf(path);
        if (error == ELOOP)
            file.problem = "is a symbolic link";
        else if (error != ENOENT)
            file.problem = failed("cannot be read", error);
        return file;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });

    struct stat status;
    if (::fstat(fd, &status) != 0) {
        file.problem = failed("cannot be read", errno);
        return file;
    }
    // The stamp of the very file that is looked at, so a replacement in between is noticed next time.
    file.stamp = FileStamp::of(status);
    // For 64 KiB the limit is 65536 bytes and up to 65537 are read: exactly 65536 pass, one more
    // is too large.
    const qsizetype limit = qsizetype(maxKiB) * 1024;
    if (!S_ISREG(status.st_mode)) {
        file.problem = wrongKind(status.st_mode, "a regular file");
    } else if (status.st_size > limit) {
        file.problem = "is larger than " + QByteArray::number(maxKiB) + " KiB";
    } else if (!readUpTo(fd, file.content, limit + 1)) { // one more: a file that grew since fstat is noticed
        file.problem = failed("cannot be read", errno);
        file.content.clear();
    } else if (file.content.size() > limit) {
        file.problem = "is larger than " + QByteArray::number(maxKiB) + " KiB";
        file.content.clear();
    }
    return file;
}

// Writes a side file in the same folder and renames it over the path, so a reader finds either the
// old content or the new, never a part.
FileProblem replaceFile(const QString &path, const QByteArray &content, const Durability durability)
{
    // A fresh name that nobody can have taken first: mkostemp creates it exclusively, mode 0600.
    QByteArray sideName = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(sideName.data(), O_CLOEXEC);
    if (fd < 0)
        return failed("cannot be written", errno);

    bool done = writeAll(fd, content) && (durability == Durability::Cached || ::fsync(fd) == 0);
    // Holds the reason only if writing or fsync failed; taken before close can change errno.
    int error = errno;
    // close runs in any case, but its error counts only when all went well before, so the first
    // failure is the one reported.
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && std::rename(sideName.constData(), QFile::encodeName(path).constData()) == 0)
        return {};
    // Here the rename failed; its errno is taken before unlink can change it.
    if (done)
        error = errno;
    ::unlink(sideName.constData());
    return failed("cannot be written", error);
}
