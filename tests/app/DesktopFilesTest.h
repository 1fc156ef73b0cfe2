// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// What the desktop reads of the program: the desktop entry, the software-centre
// entry and the manual page, each through its own validator, and the launcher icons
// at every size.
class DesktopFilesTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void validates_data();
    void validates();
    void carriesTheVersion_data();
    void carriesTheVersion();
    void speaksTheWindowsLanguages_data();
    void speaksTheWindowsLanguages();
    void launcherIcon_data();
    void launcherIcon();
    void scalableIcon();
    void iconLooksTheSameAtEverySize();
};
