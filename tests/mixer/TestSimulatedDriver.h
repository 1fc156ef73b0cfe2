#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The simulated SB Live! 5.1: its controls, ranges and card information, and
// its state file shared by every instance.
class TestSimulatedDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void powerOnValuesWithoutAUsableFile_data();
    void powerOnValuesWithoutAUsableFile();
    void writesAreClampedAndSucceed_data();
    void writesAreClampedAndSucceed();
    void unknownNamesIdentifiersAndCardsAreRefused_data();
    void unknownNamesIdentifiersAndCardsAreRefused();
    void cardInformationSaysItIsSimulated();
    void valuesSurviveIntoASecondInstance();
    void twoInstancesKeepEachOthersWrites();
    void fileEditedInPlaceIsReadAgain();
    void malformedLineIsIgnored_data();
    void malformedLineIsIgnored();
    void fileValueIsTakenAsItIs();
    void writeThatCannotBeSavedStillTakesEffect();
    void stateFileLivesInTheRuntimeFolder_data();
    void stateFileLivesInTheRuntimeFolder();

private:
    QString statePath() const;
    void writeStateFile(const QByteArray &content) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};
