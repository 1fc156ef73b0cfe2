// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/system/PrivateFiles.h"

#include <QString>

#include <chrono>

// An advisory lock on a file of its own, which orders the writers of the file
// beside it: cheap, and the kernel drops it when a holder dies. The lock file is
// opened on first use, without following a link, and kept open.
class LockFile
{
public:
    explicit LockFile(QString path);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    const QString &path() const { return m_path; }

    // Takes the lock, waiting at most patience while another holds it. Empty
    // when it is held now; then release() gives it back.
    FileProblem acquire(std::chrono::milliseconds patience);
    void release();

private:
    FileProblem open();

    const QString m_path;
    int m_fd = -1;
};
