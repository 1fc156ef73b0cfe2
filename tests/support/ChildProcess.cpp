// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/ChildProcess.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
void drain(int fd, QByteArray &into)
{
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0)
        into.append(buffer, n);
}
}

ChildResult runInChild(const std::function<void()> &body, int timeoutMs)
{
    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        body();
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    ChildResult result;
    QElapsedTimer clock;
    clock.start();
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0 && clock.elapsed() < timeoutMs) {
        if (::poll(fds, 2, 100) <= 0)
            continue;
        for (pollfd &fd : fds) {
            if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP)))
                continue;
            QByteArray &into = fd.fd == outPipe[0] ? result.out : result.err;
            const qsizetype before = into.size();
            drain(fd.fd, into);
            if (into.size() == before) { // end of file
                ::close(fd.fd);
                fd.fd = -1;
                --open;
            }
        }
    }
    for (const pollfd &fd : fds)
        if (fd.fd >= 0)
            ::close(fd.fd);
    if (open > 0)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exited = open == 0 && WIFEXITED(status);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
