// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/HeldFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

HeldFolder HeldFolder::open(const QString &path, FileProblem &problem)
{
    problem = {};
    HeldFolder folder;
    // O_NOFOLLOW: a link at the path is refused, not followed.
    FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen()) {
        const int error = errno;
        if (error == ENOENT)
            return folder;
        // A link, a file, ...: said as the check of the path says it.
        problem = privateFolderProblem(path);
        if (problem.isEmpty())
            problem = FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be opened: %2"), error);
        return folder;
    }
    struct stat status;
    if (::fstat(fd.get(), &status) != 0) {
        problem = FileProblem::failed(QT_TRANSLATE_NOOP("FileProblem", "%1 cannot be examined: %2"), errno);
        return folder;
    }
    problem = privateFolderProblem(status);
    if (!problem.isEmpty())
        return folder;
    folder.m_path = path;
    folder.m_fd = std::move(fd);
    folder.m_device = status.st_dev;
    folder.m_inode = status.st_ino;
    return folder;
}

bool HeldFolder::isInPlace() const
{
    struct stat held;
    struct stat atPath;
    // A removed folder has no links left, even while it is held open.
    return isOpen() && ::fstat(m_fd.get(), &held) == 0 && held.st_nlink > 0
        && ::lstat(QFile::encodeName(m_path).constData(), &atPath) == 0 && atPath.st_dev == m_device && atPath.st_ino == m_inode;
}

HeldFolder HeldFolder::duplicate() const
{
    HeldFolder copy;
    if (!isOpen())
        return copy;
    copy.m_fd.reset(::fcntl(m_fd.get(), F_DUPFD_CLOEXEC, 0));
    if (copy.m_fd.isOpen()) {
        copy.m_path = m_path;
        copy.m_device = m_device;
        copy.m_inode = m_inode;
    }
    return copy;
}
