// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The shown window: keyboard focus, the context menu and the menu's keys.
class WindowTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void tabWalk_data();
    void tabWalk();
    void contextMenu_data();
    void contextMenu();
    void contextMenuByKeyboard();
    void shortcut_data();
    void shortcut();
};
