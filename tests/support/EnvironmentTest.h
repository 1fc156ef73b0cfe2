// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The private folders that every test program runs in.
class EnvironmentTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void foldersArePrivate_data();
    void foldersArePrivate();
    void foldersGoWithTheEnvironment();
};
