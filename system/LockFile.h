// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "system/FileDescriptor.h"
#include "system/PrivateFiles.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// An advisory lock on a file of its own, which orders the writers of the file
// beside it: cheap, and the kernel drops it when a holder dies. The lock file is
// opened on first use, in its folder or at its path, without following a link,
// and kept open; the lock belongs to that opening, so two objects exclude each
// other within one process as across processes.
//
// A busy lock is tried again and again, with a pause that grows, until it is
// taken or the caller's patience is out; nothing goes on after the call
// returns. Once a wait ran out, the object only tries until it holds the lock
// again, so that a holder that is stuck costs a caller who tries at every step
// (a slider dragged) its patience once, not at each step.
class LockFile
{
public:
    // The lock file of that name in the folder that acquire(folder, ...) is given.
    explicit LockFile(QByteArray name);
    // The lock file at that path, for acquire(patience).
    explicit LockFile(const QString &path);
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

private:
    FileProblem open(int folder);
    static FileProblem stuckFor(std::chrono::milliseconds patience);

    const QString m_path;
    const QByteArray m_name;
    FileDescriptor m_fd;
    // The patience of the last wait, when it ran out and the lock has not been held since.
    std::optional<std::chrono::milliseconds> m_ranOutAfter;
};
