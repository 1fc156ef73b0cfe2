// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The editor of the profile's INI text: what it or QSettings writes, the other
// reads alike, and a change touches no byte but its entry's.
class ProfileIniTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void readsWhatQSettingsWrites_data();
    void readsWhatQSettingsWrites();
    void qsettingsReadsWhatItWrites_data();
    void qsettingsReadsWhatItWrites();
    void writesTheTextQSettingsWrites_data();
    void writesTheTextQSettingsWrites();
    void keepsEntriesItDoesNotChange();
    void handWrittenText_data();
    void handWrittenText();
    void removesAKeyAndItsGroup();
    void randomRoundTripsAgainstQSettings();
};
