// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// The translation files of the window: complete, true to the English texts'
// placeholders and mnemonics, and up to date with the sources.
class TranslationFilesTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { isolateTestProgram(); }

    // One message of a .ts file.
    struct Message {
        QString context;
        QString source;
        QString comment;
        QString translation;
        QString type; // "unfinished", "obsolete", "vanished", or none
        bool hasTranslation = false;

        QString where() const;
    };

private Q_SLOTS:
    void initTestCase();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void placeholdersAndMnemonicsAreKept_data();
    void placeholdersAndMnemonicsAreKept();
    void loadAndSaveKeepTheirShortcuts_data();
    void loadAndSaveKeepTheirShortcuts();
    void templateTranslatesNothing();
    void filesHoldEveryTextOfTheSources_data();
    void filesHoldEveryTextOfTheSources();

private:
    // The messages of each file in the tree, by language.
    QHash<QString, QList<Message>> m_files;
};
