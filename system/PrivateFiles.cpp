// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/PrivateFiles.h"

#include "system/StderrLine.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Reads small files and replaces files whole, with system calls relative to a folder descriptor;
// the path forms of stampOf and reading pass AT_FDCWD, while that of replaceFile opens the folder
// first. A read opens the name once and then asks the descriptor, so kind, size, stamp and bytes
// belong to one file. A replacement is written to a side file under a fresh name, flushed if
// asked, and renamed over the old one. Failures are worded from errno, which has to be saved
// before another call can change it.
std::int64_t nanoseconds(const timespec &time)
{
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

Words kindWords(const char *kind)
{
    return Words("FileProblem", kind);
}
}

FileProblem::FileProblem(const char *pattern, const QList<Words::Part> &parts)
    : m_pattern(pattern)
    , m_parts(parts)
{
}

FileProblem FileProblem::failed(const char *pattern, int error)
{
    return FileProblem(pattern, {Words::systemError(error)});
}

Words FileProblem::about(const Words::Part &file) const
{
    return Words("FileProblem", m_pattern, QList<Words::Part>{file} + m_parts);
}

FileProblem wrongKind(const unsigned mode, FileKind wanted)
{
    //: What stands at the place of a file or folder, for %2 of "%1 is %2, not a folder".
    const Words kind = S_ISDIR(mode) ? kindWords(QT_TRANSLATE_NOOP("FileProblem", "a folder"))
        : S_ISREG(mode)              ? kindWords(QT_TRANSLATE_NOOP("FileProblem", "a regular file"))
        : S_ISFIFO(mode)             ? kindWords(QT_TRANSLATE_NOOP("FileProblem", "a FIFO"))
        : S_ISCHR(mode)              ? kindWords(QT_TRANSLATE_NOOP("FileProblem", "a character device"))
        : S_ISBLK(mode)              ? kindWords(QT_TRANSLATE_NOOP("FileProblem", "a block device"))
        : S_ISSOCK(mode)             ? kindWords(QT_TRANSLATE_NOOP("FileProblem", "a socket"))
                                     : kindWords(QT_TRANSLATE_NOOP("FileProblem", "of an unknown kind"));
    // One pattern for each kind wanted: a language may say "not" in the kind's own gender.
    return wanted == FileKind::Folder ? FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is %2, not a folder"), {kind})
                                      : FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is %2, not a regular file"), {kind});
}

namespace
{
// Reads to the end of the file or until room bytes are in; false on an error.
bool readUpTo(int fd, QByteArray &content, qsizetype room)
{
    // Sized for the most that may come and cut to what came at the end. On an error the content
    // keeps this full size, so the caller clears it, and errno is still that of the read.
    content.resize(room);
    qsizetype filled = 0;
    while (filled < room) {
        const ssize_t got = ::read(fd, content.data() + filled, std::size_t(room - filled));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return false;
        // An interrupted read counts as zero bytes and is tried again; a short one makes the next
        // start where it stopped.
        filled += got > 0 ? got : 0;
    }
    content.resize(filled);
    return true;
}

bool writeAll(int fd, const QByteArray &content)
{
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t put = ::write(fd, content.constData() + written, std::size_t(content.size() - written));
        if (put < 0 && errno != EINTR)
            return false;
        // Of 10 bytes, a write that takes 4 leaves 6 for the next round, starting at offset 4.
        written += put > 0 ? put : 0;
    }
    return true;
}
}

FileStamp FileStamp::of(const struct stat &status)
{
    // Filled by position: the two times have the same type, so swapping them would still compile.
    return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

std::optional<FileStamp> stampOf(int folder, const QByteArray &name)
{
    struct stat status;
    // Any failure gives no stamp, not only a missing file.
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return FileStamp::of(status);
}

std::optional<FileStamp> stampOf(const QString &path)
{
    return stampOf(AT_FDCWD, QFile::encodeName(path));
}

FileProblem privateFolderProblem(const QString &folder)
{
    struct stat status;
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return errno == ENOENT ? FileProblem() : FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be examined: %2"), errno);
    return privateFolderProblem(status);
}

FileProblem privateFolderProblem(const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is a symbolic link"));
    if (!S_ISDIR(status.st_mode))
        return wrongKind(status.st_mode, FileKind::Folder);
    if (status.st_uid != ::geteuid())
        return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 belongs to another user (uid %2)"), {status.st_uid});
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is open to other users (mode 0%2)"),
                           {QString::number(status.st_mode & 07777, 8)});
    return {};
}

FileProblem makeFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Closed to others by the mkdir call itself: a folder made open and closed
    // a moment later could take another user's file in between.
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST)
        return {};
    const char *const notCreated = QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be created: %2");
    if (errno != ENOENT)
        return FileProblem::failed(notCreated, errno);
    // A missing parent is made first, the same way; one that is there is left as it is.
    const QString parent = QFileInfo(folder).path();
    if (parent == folder)
        return FileProblem::failed(notCreated, ENOENT);
    if (const FileProblem problem = makeFolder(parent); !problem.isEmpty())
        return problem;
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST)
        return {};
    return FileProblem::failed(notCreated, errno);
}

SmallFile readSmallRegularFile(int folder, const QByteArray &name, int maxKiB)
{
    const char *const notRead = QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be read: %2");
    const auto tooLarge = [maxKiB] { return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is larger than %2 KiB"), {maxKiB}); };
    SmallFile file;
    // No blocking open: a FIFO would otherwise wait for a writer that never comes.
    FileDescriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen()) {
        const int error = errno;
        file.stamp = stampOf(folder, name);
        if (error == ELOOP)
            file.problem = FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is a symbolic link"));
        else if (error != ENOENT)
            file.problem = FileProblem::failed(notRead, error);
        return file;
    }

    struct stat status;
    if (::fstat(fd.get(), &status) != 0) {
        file.problem = FileProblem::failed(notRead, errno);
        return file;
    }
    // The stamp of the very file that is looked at, so a replacement in between is noticed next time.
    file.stamp = FileStamp::of(status);
    const qsizetype limit = qsizetype(maxKiB) * 1024;
    if (!S_ISREG(status.st_mode)) {
        file.problem = wrongKind(status.st_mode, FileKind::RegularFile);
    } else if (status.st_size > limit) {
        file.problem = tooLarge();
    } else if (!readUpTo(fd.get(), file.content, limit + 1)) { // one more: a file that grew since fstat is noticed
        file.problem = FileProblem::failed(notRead, errno);
        file.content.clear();
    } else if (file.content.size() > limit) {
        file.problem = tooLarge();
        file.content.clear();
    }
    file.file = std::move(fd);
    return file;
}

SmallFile readSmallRegularFile(const QString &path, int maxKiB)
{
    return readSmallRegularFile(AT_FDCWD, QFile::encodeName(path), maxKiB);
}

namespace
{
// A side file's name: the name of the file it replaces, a dot, a random number
// in base 36 and this ending, so that one left behind by a writer that was
// killed can be told from anybody else's file.
constexpr char SideFileEnding[] = ".tarvendoquil-part";
constexpr int SideFileBase = 36;

constexpr int digitsOf(std::uint64_t number, int base)
{
    int digits = 1;
    for (; number >= std::uint64_t(base); number /= std::uint64_t(base))
        ++digits;
    return digits;
}
// The most that a random number of 64 bits takes.
constexpr int SideFileMaxDigits = digitsOf(std::numeric_limits<std::uint64_t>::max(), SideFileBase);

// Far longer than any write of ours takes.
constexpr std::int64_t StaleSideFileNs = std::int64_t(60) * 1'000'000'000;

QByteArray sideFileName(const QByteArray &name)
{
    return name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), SideFileBase) + SideFileEnding;
}

// Whether entry has the shape of a name that sideFileName(name) gives: the
// number as QByteArray::number writes it, in digits and small letters.
bool isSideFileName(QByteArrayView entry, QByteArrayView name)
{
    const QByteArrayView ending(SideFileEnding);
    if (!entry.startsWith(name) || !entry.endsWith(ending) || entry.size() < name.size() + 1 + ending.size())
        return false;
    const QByteArrayView middle = entry.sliced(name.size(), entry.size() - name.size() - ending.size());
    if (middle.size() < 2 || middle.size() > 1 + SideFileMaxDigits || middle.front() != '.')
        return false;
    for (const char c : middle.sliced(1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// A name beside name that nobody has taken: made exclusively, mode 0600.
FileDescriptor createSideFile(int folder, const QByteArray &name, QByteArray &sideName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        sideName = sideFileName(name);
        FileDescriptor fd(::openat(folder, sideName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.isOpen() || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return FileDescriptor();
}

// Removes the side files of name in the folder that are older than a writer
// could be: what a killed writer left. The folder may be shared with every
// other program (~/.config), so nothing else goes: no file of another name or
// shape, no link, and no file that has another name too, which is then no
// side file of ours but a file someone keeps (a backup's hard link, say).
void removeStaleSideFiles(int folder, const QByteArray &name)
{
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *const entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    while (const dirent *const entry = ::readdir(entries)) {
        if (!isSideFileName(QByteArrayView(entry->d_name), name))
            continue;
        struct stat status;
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1
            && status.st_uid == ::geteuid() && nanoseconds(now) - nanoseconds(status.st_mtim) > StaleSideFileNs)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}
}

namespace
{
const char *const NotWritten = QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be written: %2");
}

FileProblem replaceFile(int folder, const QByteArray &name, const QByteArray &content, Durability durability, FileDescriptor *written)
{
    removeStaleSideFiles(folder, name);
    QByteArray sideName;
    FileDescriptor fd = createSideFile(folder, name, sideName);
    if (!fd.isOpen())
        return FileProblem::failed(NotWritten, errno);

    bool done = writeAll(fd.get(), content) && (durability == Durability::Cached || ::fsync(fd.get()) == 0);
    int error = errno;
    // Kept open for the caller, or closed now, where a late write error shows.
    if (done && !written && ::close(std::exchange(fd, FileDescriptor()).release()) != 0) {
        done = false;
        error = errno;
    }
    if (done && ::renameat(folder, sideName.constData(), folder, name.constData()) == 0) {
        if (written)
            *written = std::move(fd);
        // The rename is in the folder: until the folder is flushed too, a power
        // loss may bring the old file back. A file system that cannot flush a
        // folder (EINVAL) keeps it as well as it can.
        if (durability == Durability::Flushed && ::fsync(folder) != 0 && errno != EINVAL)
            return FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 was replaced, but its folder cannot be flushed to the disk: %2"), errno);
        return {};
    }
    if (done)
        error = errno;
    ::unlinkat(folder, sideName.constData(), 0);
    return FileProblem::failed(NotWritten, error);
}

FileProblem replaceFile(const QString &path, const QByteArray &content, Durability durability)
{
    const QFileInfo file(path);
    const FileDescriptor folder(::open(QFile::encodeName(file.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return FileProblem::failed(NotWritten, errno);
    return replaceFile(folder.get(), QFile::encodeName(file.fileName()), content, durability);
}
