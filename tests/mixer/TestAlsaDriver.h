#pragma once

#include <QObject>

// The ALSA backend through alsa-lib itself, against the test control plugin
// (and, where the machine has no cards, against the kernel's missing ones).
class TestAlsaDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void lookupFindsTheMixerElementByName_data();
    void lookupFindsTheMixerElementByName();
    void readsAndWritesOneValue_data();
    void readsAndWritesOneValue();
    void unknownIdentifiersIndicesAndCardsAreRefused_data();
    void unknownIdentifiersIndicesAndCardsAreRefused();
    void cardInformationFitsItsRooms_data();
    void cardInformationFitsItsRooms();
    void versionIsMajorAndMinor_data();
    void versionIsMajorAndMinor();
    void withoutSoundCardsThereIsNothingToFind();
};
