// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The window in the user's language: German and French texts, the locale's
// decimal sign in the dB texts, Alt+L and Alt+S in every language, Qt's own
// buttons translated too, and exactly the English texts where English or C
// comes first or the language has no translation.
class WindowLanguagesTest : public QObject
{
    Q_OBJECT

public:
    WindowLanguagesTest();
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void init();
    void cleanup();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void sourceTextsStay_data();
    void sourceTextsStay();
    void textsFitTheirComponents_data();
    void textsFitTheirComponents();
    void everyShownTextIsTranslatable();
    void saveRefusalSpeaksTheLanguage_data();
    void saveRefusalSpeaksTheLanguage();
    void messagesLocale_data();
    void messagesLocale();
    void environmentChoosesTheLanguage_data();
    void environmentChoosesTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
