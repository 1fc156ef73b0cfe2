// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into a test's child: a flock that would block fails at once with
// ENOLCK, as on a file system that has run out of locks; one that does not
// block is the system's own.

#include <cerrno>

#include <dlfcn.h>
#include <sys/file.h>

extern "C" int flock(int fd, int operation)
{
    if ((operation & LOCK_NB) == 0 && (operation & LOCK_EX) != 0) {
        errno = ENOLCK;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const Flock system = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return system(fd, operation);
}
