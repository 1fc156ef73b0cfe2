// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into a test's child: the answers of the next calls of flock that
// take a lock are the ones the child sets, say EWOULDBLOCK as behind a holder
// or ENOLCK as on a file system that has run out of locks; 0 and every call
// after those are the system's own.

#include <cerrno>

#include <dlfcn.h>
#include <sys/file.h>

namespace
{
constexpr int MostAnswers = 64;
int answers[MostAnswers];
int answerCount = 0;
int nextAnswer = 0;
}

// Found by the child with dlsym(RTLD_DEFAULT, ...).
extern "C" void tarvendoquil_answer_flocks(const int *errors, int count)
{
    answerCount = 0;
    nextAnswer = 0;
    for (; answerCount < count && answerCount < MostAnswers; ++answerCount)
        answers[answerCount] = errors[answerCount];
}

extern "C" int tarvendoquil_flock_answers_left()
{
    return answerCount - nextAnswer;
}

extern "C" int flock(int fd, int operation)
{
    if ((operation & LOCK_EX) != 0 && nextAnswer < answerCount) {
        if (const int error = answers[nextAnswer++]; error != 0) {
            errno = error;
            return -1;
        }
    }
    using Flock = int (*)(int, int);
    static const Flock system = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return system(fd, operation);
}
