// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// Gives a test or benchmark program a profile folder and a runtime folder of its
// own, so that no run touches the user's profile or the simulated card's real
// state file; the simulated card instead of a real one; the C locale, so the
// window's texts are the English ones; and the offscreen platform unless the
// caller chose another. Made before the application object,
// the folders are removed with it.
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();

    QString configPath() const { return m_config.path(); }
    QString runtimePath() const { return m_runtime.path(); }

private:
    // On the disk, like ~/.config.
    QTemporaryDir m_config;
    // In memory where the machine offers it, like a session's /run/user/<uid>,
    // so the simulated card's file costs what it costs on a desktop.
    QTemporaryDir m_runtime;
};

// Gives this test program such an environment for the whole of its run: called
// first thing, from its test class's initMain(), before the application object.
// A child run (tests/support/ChildProcess.h) keeps its parent's instead.
void isolateTestProgram();

// Set, to the body's name, in a child run of a test program.
inline constexpr char ChildBodyVariable[] = "TARVENDOQUIL_TEST_CHILD";
bool isChildRun();
