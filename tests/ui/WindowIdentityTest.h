// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// What a screen reader and the desktop learn of the window: a plain name for
// every component, none twice, and the window icon in both densities.
class WindowIdentityTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void accessibleNames();
    void windowIcon();
    void captionNamesASimulatedCard_data();
    void captionNamesASimulatedCard();
};
