// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/FileDescriptor.h"

#include <unistd.h>

// Closes the descriptor held, if any, before taking ownership of fd.
void FileDescriptor::reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}
