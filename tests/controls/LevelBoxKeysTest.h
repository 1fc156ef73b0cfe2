// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The keys on a read-only level box: Up, Down, Page Up and Page Down step its
// slider as they do on the slider itself, with the same writes; typing changes
// nothing.
class LevelBoxKeysTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void keysStepTheSlider_data();
    void keysStepTheSlider();
    void typingChangesNothing_data();
    void typingChangesNothing();
    void descriptionTellsTheKeys_data();
    void descriptionTellsTheKeys();
};
