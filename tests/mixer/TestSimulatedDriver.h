// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// What only the simulated SB Live! 5.1 does: its power-on values and its state
// file, shared by every instance. What it shares with the ALSA backend is in
// TestDriverContract.
class TestSimulatedDriver : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    TestSimulatedDriver();


private Q_SLOTS:
    void init();

    void powerOnValuesWithoutAUsableFile_data();
    void powerOnValuesWithoutAUsableFile();
    void isTheOnlyCard();
    void valuesSurviveIntoASecondInstance();
    void twoInstancesKeepEachOthersWrites();
    void fileEditedInPlaceIsReadAgain();
    void readerBesideTheWriterAlwaysFindsAWholeFile();
    void sideFileOfAKilledWriterGoesWithTheNextWrite();
    void malformedLineIsIgnored_data();
    void malformedLineIsIgnored();
    void fileValueIsTakenAsItIs();
    void plantedStateNeitherHangsNorEscapesTheFolder_data();
    void plantedStateNeitherHangsNorEscapesTheFolder();
    void stateFileLivesInTheRuntimeFolder_data();
    void stateFileLivesInTheRuntimeFolder();
    void cleanup();

private:
    QString folderPath() const;
    QString statePath() const;
    void makeStateFolder() const;
    void writeStateFile(const QByteArray &content) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};
