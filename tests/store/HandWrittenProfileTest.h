// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// Profiles that other writers or a hand left, through the window's Load and
// Save and the commands --load, --save --preset and --delete-preset: each
// reads or writes its entry, and every other byte of the file stays where it
// was. No Save leaves or replaces a file past the 1 MiB that the store reads.
class HandWrittenProfileTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void init();
    void handWrittenFiles_data();
    void handWrittenFiles();
    void noSaveCrossesTheSizeBound_data();
    void noSaveCrossesTheSizeBound();
};
