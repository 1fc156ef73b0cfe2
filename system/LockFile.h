// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "system/FileDescriptor.h"
#include "system/PrivateFiles.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// An advisory lock on a file of its own, which orders the writers of the file
// beside it: cheap, and the kernel drops it when a holder dies. The lock file is
// opened on first use, in its folder or at its path, without following a link,
// and kept open.
//
// A busy lock is waited for by blocking on it, so that no release is missed
// however many others wait too; the wait runs on a short-lived helper thread
// of its own, so that a holder that never lets go costs the caller no more
// than its patience. While such a helper still waits for a stuck holder, no
// other is started on that lock file in this process, by this object or any
// other: the lock is then given up at once, and nothing stays open or started.
class LockFile
{
public:
    // The lock file of that name in the folder that acquire(folder, ...) is given.
    explicit LockFile(QByteArray name);
    // The lock file at that path, for acquire(patience).
    explicit LockFile(const QString &path);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    const QByteArray &name() const { return m_name; }
    const QString &path() const { return m_path; }

    // Takes the lock in that folder, waiting at most patience while another
    // holds it. Empty when it is held now; then release() gives it back.
    FileProblem acquire(int folder, std::chrono::milliseconds patience);
    // The same for the lock file at its path.
    FileProblem acquire(std::chrono::milliseconds patience);
    void release();

    struct Waiter;

private:
    FileProblem open(int folder);
    // What names the lock file within the process, whatever object reaches it.
    QByteArray identityIn(int folder) const;
    static FileProblem stuckFor(std::chrono::milliseconds patience);
    FileProblem waitFor(int folder, const QByteArray &identity, std::chrono::milliseconds patience);

    const QString m_path;
    const QByteArray m_name;
    FileDescriptor m_fd;
    // The lock as a helper took it, on its own opening of the file; closed to release.
    FileDescriptor m_waitedFd;
};
