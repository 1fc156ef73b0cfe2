// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The translation files of the window: complete, true to the English texts'
// placeholders and mnemonics, and up to date with the sources.
class TranslationFilesTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void placeholdersAndMnemonicsAreKept_data();
    void placeholdersAndMnemonicsAreKept();
    void loadAndSaveKeepTheirShortcuts_data();
    void loadAndSaveKeepTheirShortcuts();
    void templateTranslatesNothing();
    void filesHoldEveryTextOfTheSources_data();
    void filesHoldEveryTextOfTheSources();
};
