// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/LockFile.h"

#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// What a helper and its caller share: the helper may outlive the wait.
struct LockFile::Waiter {
    std::mutex mutex;
    std::condition_variable done;
    bool locked = false;
    bool finished = false;
    bool abandoned = false;
    int error = 0;
};

namespace
{
int openLockFile(int folder, const QByteArray &name, int &error)
{
    const int fd = ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    error = fd < 0 ? errno : 0;
    return fd;
}

// Blocks until the lock is taken on its own opening of the file; a caller
// that gave up meanwhile gets nothing, and the lock is let go at once.
void waitForLock(FileDescriptor fd, std::shared_ptr<LockFile::Waiter> waiter)
{
    int result = 0;
    while ((result = ::flock(fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    const int error = result == 0 ? 0 : errno;
    const std::lock_guard lock(waiter->mutex);
    waiter->finished = true;
    waiter->error = error;
    if (waiter->abandoned || error != 0)
        return; // closing fd lets the lock go
    waiter->locked = true;
    // The caller takes the descriptor over; it is not closed here.
    fd.release();
    waiter->done.notify_one();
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

LockFile::~LockFile() = default;

FileProblem LockFile::open(int folder)
{
    int error = 0;
    FileDescriptor fd(openLockFile(folder, m_name, error));
    if (!fd.isOpen())
        return error == ELOOP ? FileProblem("is a symbolic link") : FileProblem("cannot be opened: ") + std::strerror(error);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return "is not a regular file";
    m_fd = std::move(fd);
    return {};
}

FileProblem LockFile::acquire(int folder, std::chrono::milliseconds patience)
{
    if (!m_fd.isOpen()) {
        if (const FileProblem problem = open(folder); !problem.isEmpty())
            return problem;
    }
    for (;;) {
        if (::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0)
            return {};
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return FileProblem("cannot be locked: ") + std::strerror(errno);
        return waitFor(folder, patience);
    }
}

FileProblem LockFile::waitFor(int folder, std::chrono::milliseconds patience)
{
    const QByteArray stuck = "stayed locked by another program for " + QByteArray::number(qlonglong(patience.count())) + " ms";
    if (m_abandoned) {
        const std::lock_guard lock(m_abandoned->mutex);
        if (!m_abandoned->finished)
            return stuck;
    }
    m_abandoned.reset();

    // Its own opening of the file: a lock belongs to the opening, so the
    // helper's lock is this caller's once it is handed over.
    int error = 0;
    FileDescriptor fd(openLockFile(folder, m_name, error));
    if (!fd.isOpen())
        return FileProblem("cannot be opened: ") + std::strerror(error);
    const int waitedFd = fd.get();
    // Blocking from here on.
    ::fcntl(waitedFd, F_SETFL, ::fcntl(waitedFd, F_GETFL) & ~O_NONBLOCK);
    auto waiter = std::make_shared<Waiter>();
    std::thread(waitForLock, std::move(fd), waiter).detach();

    std::unique_lock lock(waiter->mutex);
    if (waiter->done.wait_for(lock, patience, [&waiter] { return waiter->finished; }) && waiter->locked) {
        m_waitedFd.reset(waitedFd);
        return {};
    }
    if (waiter->finished)
        return FileProblem("cannot be locked: ") + std::strerror(waiter->error);
    waiter->abandoned = true;
    m_abandoned = std::move(waiter);
    return stuck;
}

void LockFile::release()
{
    if (m_waitedFd.isOpen())
        m_waitedFd.reset();
    else
        ::flock(m_fd.get(), LOCK_UN);
}
