// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/system/LockFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Takes an exclusive flock on a separate file with a bounded wait. acquire opens the file if no
// descriptor is held yet, then tries without blocking and sleeps between tries until the deadline.
// release only unlocks and belongs after a successful acquire; the descriptor stays open for the
// next round until the destructor closes it.
LockFile::LockFile(QString path)
    : m_path(std::move(path))
{
}

LockFile::~LockFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileProblem LockFile::open()
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ELOOP ? FileProblem("is a symbolic link") : FileProblem("cannot be opened: ") + std::strerror(errno);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return "is not a regular file";
    }
    // Set only after both checks, so a failed open leaves -1 and the next acquire tries to open
    // again.
    m_fd = fd;
    return {};
}

FileProblem LockFile::acquire(std::chrono::milliseconds patience)
{
    if (m_fd < 0) {
        if (const FileProblem problem = open(); !problem.isEmpty())
            return problem;
    }
    // A holder normally keeps the lock for a fraction of a millisecond, so the
    // first pauses are short; the whole wait is bounded, so a holder that never
    // lets go cannot freeze the caller.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    Clock::duration pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return {};
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return FileProblem("cannot be locked: ") + std::strerror(errno);
        const Clock::time_point now = Clock::now();
        // Checked after a try, so a patience of 0 still makes one.
        if (now >= deadline)
            return "stayed locked by another program for " + QByteArray::number(qlonglong(patience.count())) + " ms";
        std::this_thread::sleep_for(std::min(pause, deadline - now));
        // Pauses grow 1, 2, 4, 8, 16 and then stay at 20 ms; the last is cut to end at the
        // deadline.
        pause = std::min<Clock::duration>(pause * 2, std::chrono::milliseconds(20));
    }
}

void LockFile::release()
{
    ::flock(m_fd, LOCK_UN);
}
