// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// What only the ALSA backend does, through alsa-lib itself against the test
// control plugin: its identifiers in the plugin's element order, texts cut to
// their rooms, the version's form, and the SB Live! 5.1 as Linux shows it
// (power-on values, masking codec and clamping DSP, one or two switches per
// input, values that other ALSA clients share). What it shares with the
// simulated card is in TestDriverContract.
class TestAlsaDriver : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void identifiersFollowTheMixerElementsOfTheList_data();
    void identifiersFollowTheMixerElementsOfTheList();
    void longTextsAreCutToTheirRooms();
    void versionIsMajorAndMinor_data();
    void versionIsMajorAndMinor();
    void withoutSoundCardsTheKernelListsNone();

    void liveCardReadsAsLinuxPowersItOn();
    void liveCardMasksAndClampsAsTheRealOne_data();
    void liveCardMasksAndClampsAsTheRealOne();
    void outOfRangeWritesComeOutClamped_data();
    void outOfRangeWritesComeOutClamped();
    void inputSwitchesHaveOneOrTwoChannels_data();
    void inputSwitchesHaveOneOrTwoChannels();
    void liveCardValuesAreSharedByEveryOpening();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
