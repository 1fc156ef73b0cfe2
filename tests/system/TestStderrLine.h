// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The program's lines on stderr: one line each, whatever they echo.
class TestStderrLine : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestStderrLine();

private Q_SLOTS:
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    void aLineIsOneLine();
};
