// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

class QObject;

// Root passes permission checks that refuse an ordinary user, so a test of such
// a refusal would prove nothing when the suite runs as root, as it does in CI.
bool runningAsRoot();

struct UnprivilegedRun {
    bool passed = false;
    QByteArray log; // what the run printed, or why it could not run
};

// Runs the test function that is running now, with its data row, again as the
// user nobody: in a copy of this program, beside copies of the named programs
// from this program's folder, in a private folder of nobody's, so that it runs
// wherever the build lies. Passed means that it ran and passed, nothing skipped.
UnprivilegedRun rerunAsNobody(const QObject &testObject, const QStringList &companions = {});
