// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "system/FileDescriptor.h"
#include "system/PrivateFiles.h"

#include <QString>

#include <cstdint>

// A folder that passed the private-folder check, held by its descriptor rather
// than by its name: every file in it is reached through the descriptor, so a
// folder or a link put at its path later cannot redirect a read or a write.
class HeldFolder
{
public:
    HeldFolder() = default;

    // Opens the folder at path without following a link and checks the very
    // folder so opened: a real folder of the user's, closed to everyone else.
    // Not open when it is not there (problem empty) or will not do (problem says why).
    static HeldFolder open(const QString &path, FileProblem &problem);

    bool isOpen() const { return m_fd.isOpen(); }
    int descriptor() const { return m_fd.get(); }
    const QString &path() const { return m_path; }

    // Whether the path still names this very folder: not removed, moved away
    // or replaced by another folder or a link.
    bool isInPlace() const;

    // The same folder through a descriptor of its own, for a holder that may
    // outlive this one.
    HeldFolder duplicate() const;

private:
    QString m_path;
    FileDescriptor m_fd;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
};
