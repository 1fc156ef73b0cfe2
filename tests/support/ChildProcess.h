// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

struct ChildResult {
    bool exited = false; // ended by exit() rather than a signal or the time limit
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs body in a forked child with its stdout and stderr captured, for code that
// ends the process. A body that returns ends the child with status 0. The child
// is killed after timeoutMs.
ChildResult runInChild(const std::function<void()> &body, int timeoutMs = 20000);
