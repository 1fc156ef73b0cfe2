#pragma once

#include <QObject>

// What only the ALSA backend does, through alsa-lib itself against the test
// control plugin (and, where the machine has no cards, against the kernel's
// missing ones): its identifiers in the plugin's element order, texts cut to
// their rooms, the version's form. What it shares with the simulated card is in
// TestDriverContract.
class TestAlsaDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void identifiersFollowTheMixerElementsOfTheList_data();
    void identifiersFollowTheMixerElementsOfTheList();
    void longTextsAreCutToTheirRooms();
    void versionIsMajorAndMinor_data();
    void versionIsMajorAndMinor();
    void withoutSoundCardsThereIsNothingToFind();
};
