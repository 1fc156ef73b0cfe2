// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/LockFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The first pause after a busy try, short for a writer that is almost done;
// each next one twice as long, up to the longest, so a long wait costs few tries.
constexpr std::chrono::milliseconds FirstPause{1};
constexpr std::chrono::milliseconds LongestPause{32};

// One try without waiting: 0 when the lock is taken, else why not (EWOULDBLOCK: busy).
int tryLock(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}
}

LockFile::LockFile(QByteArray name)
    : m_name(std::move(name))
{
}

LockFile::LockFile(const QString &path)
    : m_path(path)
    , m_name(QFile::encodeName(path))
{
}

FileProblem LockFile::acquire(std::chrono::milliseconds patience)
{
    return acquire(AT_FDCWD, patience);
}

FileProblem LockFile::open(int folder)
{
    FileDescriptor fd(::openat(folder, m_name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd.isOpen())
        return errno == ELOOP ? FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is a symbolic link"))
                              : FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be opened: %2"), errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 is not a regular file"));
    m_fd = std::move(fd);
    return {};
}

FileProblem LockFile::acquire(int folder, std::chrono::milliseconds patience)
{
    if (!m_fd.isOpen()) {
        if (const FileProblem problem = open(folder); !problem.isEmpty())
            return problem;
    }
    // After a wait that ran out, one try: the holder is still stuck, or gone.
    const auto deadline = std::chrono::steady_clock::now() + (m_ranOutAfter ? std::chrono::milliseconds(0) : patience);
    for (std::chrono::milliseconds pause = FirstPause;; pause = std::min(pause * 2, LongestPause)) {
        const int error = tryLock(m_fd.get());
        if (error == 0) {
            m_ranOutAfter.reset();
            return {};
        }
        if (error != EWOULDBLOCK)
            return FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be locked: %2"), error);
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            if (!m_ranOutAfter)
                m_ranOutAfter = patience;
            return stuckFor(*m_ranOutAfter);
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    }
}

FileProblem LockFile::stuckFor(std::chrono::milliseconds patience)
{
    return FileProblem(QT_TRANSLATE_NOOP("FileProblem", "%1 stayed locked by another program for %2 ms"), {qlonglong(patience.count())});
}

void LockFile::release()
{
    ::flock(m_fd.get(), LOCK_UN);
}
