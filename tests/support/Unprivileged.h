// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

class QObject;

// Root passes permission checks that refuse an ordinary user, so a test of such
// a refusal would prove nothing when the suite runs as root, as it does in CI.
bool runningAsRoot();

// What a case needs that a build machine may lack. Each gives the reason to
// skip the case (QSKIP) where it is missing, or nothing where it is there.
// A second user to run as, or to give files to: the user nobody.
QByteArray secondUserMissing();
// A mount namespace of the test's own in which it may mount a tmpfs: for an
// ordinary user inside a user namespace, which a kernel or a container may refuse.
QByteArray privateMountsMissing();

struct UnprivilegedRun {
    bool passed = false;
    QByteArray log; // what the run printed, or why it could not run
};

// The variable that names, in a rerun, the copy of the tests' ALSA
// configuration that it was given (tests/support/TestAlsaCards.h).
inline constexpr char TestAlsaConfigurationVariable[] = "TARVENDOQUIL_TEST_ALSA_CONFIG";

// Runs the test function that is running now, with its data row, again as the
// user nobody: in a copy of this program, beside copies of the named programs
// from this program's folder and, when one is named, of an ALSA configuration
// and the control plugins that it loads, in a private folder of nobody's, so
// that it runs wherever the build lies, under a folder that only its owner
// may enter too. Passed means that it ran and passed, nothing skipped.
UnprivilegedRun rerunAsNobody(const QObject &testObject, const QStringList &companions = {},
                              const QString &alsaConfiguration = {});
