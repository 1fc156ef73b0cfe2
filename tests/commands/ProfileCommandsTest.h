// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The built program's commands without a display: --save, an outside change,
// --load, over the simulated card and over ALSA beside amixer; the presets; and
// the statuses and lines of every refusal, which leave card and profile as they
// were.
class ProfileCommandsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void initTestCase();
    void init();

    void loadRestoresWhatSaveStoredOnTheSimulatedCard();
    void loadRestoresWhatSaveStoredOverAlsaInTheWindowsOrder();
    void presetsRoundTripBesideTheWindowsEntry();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void restoreAtLoginKeepsTheCard_data();
    void restoreAtLoginKeepsTheCard();
    void optionsChooseTheCard();
    void statusesTellWhatTheCardTook_data();
    void statusesTellWhatTheCardTook();
    void loadOnAStuckLockFails();
    void commandsFailWhereTheProfileCannotBeRead_data();
    void commandsFailWhereTheProfileCannotBeRead();
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
    void refusedSaveKeepsTheEntry_data();
    void refusedSaveKeepsTheEntry();
    void staleSideFileGoesWithTheNextSave();
    void listCardsWithoutADisplay_data();
    void listCardsWithoutADisplay();
    void helpAndManualPageDescribeTheCommands();

private:
    QString path(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_alsaConfiguration;
};
