// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// --restore-at-login: the autostart entry written, checked with
// desktop-file-validate, read back and removed; how its command line is read;
// where it is refused: what stands at its place, the folders, a full disk.
class AutostartEntryTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void init();

    void writtenValidatedReadBackAndRemoved_data();
    void writtenValidatedReadBackAndRemoved();
    void onAgainReplacesTheEntryWhole();
    void queryOverAnUnreadableProfile();
    void whatTheUserChangedIsSaid_data();
    void whatTheUserChangedIsSaid();
    void notWrittenIntoAFolderOpenToOthers();
    void cardNamesAreQuotedForTheCommandLine_data();
    void cardNamesAreQuotedForTheCommandLine();
    void notWrittenIntoAConfigFolderOpenToOthers();
    void plantedEntryNeitherHangsNorEscapes_data();
    void plantedEntryNeitherHangsNorEscapes();
    void fullFileSystemKeepsTheEntry();
    void relativeConfigHomeTouchesNothingUnderTheWorkingFolder_data();
    void relativeConfigHomeTouchesNothingUnderTheWorkingFolder();
    void execArguments_data();
    void execArguments();
};
