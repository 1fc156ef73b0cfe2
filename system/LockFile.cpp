// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/LockFile.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// What a helper and its caller share: the helper may outlive the wait.
struct LockFile::Waiter {
    // Set as soon as flock returns, before the helper takes the mutex: it is
    // about to let go or hand over, no longer waiting for a holder.
    std::atomic<bool> returned = false;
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

// Blocks until the lock is taken on its own opening of the file, then wakes
// the caller, also when flock fails; a caller that gave up meanwhile gets
// nothing, and the lock is let go at once, before the helper counts as finished.
void waitForLock(FileDescriptor fd, std::shared_ptr<LockFile::Waiter> waiter)
{
    int result = 0;
    while ((result = ::flock(fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    const int error = result == 0 ? 0 : errno;
    waiter->returned = true;
    const std::lock_guard lock(waiter->mutex);
    if (waiter->abandoned || error != 0)
        fd.reset(); // lets the lock go
    else
        fd.release(); // the caller takes the descriptor over
    waiter->finished = true;
    waiter->error = error;
    waiter->locked = error == 0 && !waiter->abandoned;
    waiter->done.notify_all();
}

// The helpers of this process that still wait after their callers gave up,
// by the lock file they wait on: one at most per lock file, whichever LockFile
// object started it, so that no number of refusals piles up threads or descriptors.
class AbandonedWaiters
{
public:
    static AbandonedWaiters &ofProcess()
    {
        static AbandonedWaiters waiters;
        return waiters;
    }

    // Whether a helper still waits on that lock file; forgets those that finished.
    bool isWaiting(const QByteArray &lock)
    {
        const std::lock_guard guard(m_mutex);
        const auto found = m_waiters.find(lock);
        if (found == m_waiters.end())
            return false;
        {
            LockFile::Waiter &waiter = *found->second;
            std::unique_lock waiting(waiter.mutex);
            if (!waiter.finished && !waiter.returned)
                return true;
            // One that has the lock already lets it go in a moment.
            waiter.done.wait(waiting, [&waiter] { return waiter.finished; });
        }
        m_waiters.erase(found);
        return false;
    }

    void add(const QByteArray &lock, std::shared_ptr<LockFile::Waiter> waiter)
    {
        const std::lock_guard guard(m_mutex);
        m_waiters.insert_or_assign(lock, std::move(waiter));
    }

private:
    std::mutex m_mutex;
    std::map<QByteArray, std::shared_ptr<LockFile::Waiter>> m_waiters;
};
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
        // While a helper still waits on this very lock file, whichever object
        // started it, the lock is given up at once.
        const QByteArray identity = identityIn(folder);
        if (AbandonedWaiters::ofProcess().isWaiting(identity))
            return stuckFor(patience);
        return waitFor(folder, identity, patience);
    }
}

QByteArray LockFile::identityIn(int folder) const
{
    if (folder == AT_FDCWD)
        return m_name;
    // A folder held by its descriptor is named by what it is, not by a path.
    struct stat status;
    if (::fstat(folder, &status) != 0)
        return m_name;
    return QByteArray::number(qulonglong(status.st_dev)) + ':' + QByteArray::number(qulonglong(status.st_ino)) + '/' + m_name;
}

FileProblem LockFile::stuckFor(std::chrono::milliseconds patience)
{
    return "stayed locked by another program for " + QByteArray::number(qlonglong(patience.count())) + " ms";
}

FileProblem LockFile::waitFor(int folder, const QByteArray &identity, std::chrono::milliseconds patience)
{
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
    try {
        std::thread(waitForLock, std::move(fd), waiter).detach();
    } catch (const std::system_error &error) {
        // No thread to wait on (the user's limit of processes is reached):
        // a refusal, and the descriptor went with the thread's arguments.
        return FileProblem("cannot be locked: ") + std::strerror(error.code().value());
    }

    std::unique_lock lock(waiter->mutex);
    waiter->done.wait_for(lock, patience, [&waiter] { return waiter->finished; });
    if (waiter->locked) {
        m_waitedFd.reset(waitedFd);
        return {};
    }
    if (waiter->finished)
        return FileProblem("cannot be locked: ") + std::strerror(waiter->error);
    waiter->abandoned = true;
    lock.unlock();
    AbandonedWaiters::ofProcess().add(identity, std::move(waiter));
    return stuckFor(patience);
}

void LockFile::release()
{
    if (m_waitedFd.isOpen())
        m_waitedFd.reset();
    else
        ::flock(m_fd.get(), LOCK_UN);
}
