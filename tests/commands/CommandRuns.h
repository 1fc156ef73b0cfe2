// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/ProgramRun.h"

#include <QByteArrayList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built program, copied beside these test programs so that a run as
// nobody finds it there too.
QString programPath();

// Where the program can open no display: no DISPLAY, no WAYLAND_DISPLAY and
// the X11 platform, on the simulated card of the test program's own folders.
QProcessEnvironment withoutDisplay();

// The same over ALSA on a device of the test plugin, whose values live in
// statePath (shared with amixer) and whose writes are logged in logPath.
QProcessEnvironment overAlsa(const QString &device, const QString &statePath, const QString &logPath);

// Runs the program to its end; killed after 20 s, which a window would take.
ProgramRun runCommand(const QStringList &arguments, const QProcessEnvironment &environment = withoutDisplay());

// amixer, an ALSA client we did not write, on a device of the test plugin in
// that environment (which gives the configuration and the card's state).
void amixerSets(const QProcessEnvironment &environment, const QString &device, const char *control, const char *values);
// What amixer reads of each of the panel's twelve controls: "name=values".
QByteArrayList amixerReadsTheCard(const QProcessEnvironment &environment, const QString &device);

// The writes the plugin's card received, one line each, without the writer's
// pid; only those of that pid, unless it is 0.
QByteArrayList writesLogged(const QString &logPath, qint64 pid = 0);
