// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <initializer_list>

// Code that ends its process, or that must run in a process of its own, runs
// in a new run of the test program: a new process started with QProcess, never
// a forked copy of a process whose other threads may hold locks. The child
// gets this process's environment as it is at the start, so it sees the same
// private folders; what else it needs it is given as arguments.

struct ChildResult {
    bool exited = false; // ended by exit() rather than a signal or the time limit
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// What a child runs, given the arguments its parent gave.
using ChildBody = std::function<void(const QStringList &arguments)>;
struct NamedChildBody {
    const char *name;
    ChildBody body;
};

// In a run of the test program that runInChild() started, runs the body it
// names and ends the process, with status 0 when the body returns; in any
// other run, returns at once. A test class with children calls it from its
// constructor, where Qt's application object exists and no test has run yet.
void runChildWhenAsked(std::initializer_list<NamedChildBody> bodies);

// Runs this test program again to run the body of that name with those
// arguments, its stdout and stderr captured; killed after timeoutMs.
ChildResult runInChild(const char *body, const QStringList &arguments = {}, int timeoutMs = 20000);
