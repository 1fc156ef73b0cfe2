// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/ProgramRun.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariant>

// A 38-byte record with what a careless store gets wrong: levels 150, -1 and
// -32768, flag bytes 2 and 255, zero bytes, and the characters that mean
// something in an INI file (line ends, '=', ';', brackets, quotes, backslash).
QByteArray unusualRecord();
// The same record with every byte inverted, so no byte of the two agrees.
QByteArray invertedRecord();

// <configHome>/Tarvendoquil.ini
QString profileFileIn(const QString &configHome);
// The test program's own profile file.
QString testProfileFile();

// The text of a profile file holding value under "Values", as QSettings
// writes it. Written on a file of its own: QSettings on the profile itself would
// wait for the store's lock file, which stays in place.
QByteArray profileText(const QVariant &value);

// The "Values" entry as the file on disk holds it now, parsed from a private copy
// so that no copy Qt keeps of the file in this process plays a part.
QVariant storedEntry(const QString &fileName);


// The test-only client of the store, built beside the test program.
inline const QString ProfileClientName = QStringLiteral("profile_client");
QString profileClientPath();
// Runs profile_client to its end, in the given environment (by default the
// isolated one of the test program); killed if it takes longer than 30 s.
ProgramRun runProfileClient(const QStringList &arguments,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
