// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into a test's child: no thread can be started, as when the user's
// limit of processes is reached.

#include <cerrno>

#include <pthread.h>

extern "C" int pthread_create(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *)
{
    return EAGAIN;
}
