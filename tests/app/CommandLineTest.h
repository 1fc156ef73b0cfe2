// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The built program started without a display: what it prints and the status it
// ends with, for the command line, the driver choice and the display.
class CommandLineTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void help();
    void endsBeforeWindow_data();
    void endsBeforeWindow();
    void goneStderrCostsNothing();
    void englishInEveryLanguage_data();
    void englishInEveryLanguage();
};
