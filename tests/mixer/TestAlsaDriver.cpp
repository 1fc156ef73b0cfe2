/*
 * Tests the ALSA backend's own behaviour: which identifiers its lookup gives, how overlong card
 * texts are cut, and how a version text becomes a number. initTestCase points alsa-lib at the
 * tests' configuration before any AlsaDriver is made, so the device patterns lead to the test
 * plugin's cards. The functions ending in _data supply rows that the test of the same name fetches
 * one at a time, and each test that needs a driver makes its own.
 */
#include "TestAlsaDriver.h"

#include "AlsaDriver.h"
#include "AlsaVersion.h"
#include "CardInformationCheck.h"
#include "MixerAccess.h"
#include "SoundCards.h"
#include "TestAlsaCards.h"

#include <QTest>

void TestAlsaDriver::initTestCase()
{
    // alsa-lib looks at ALSA_CONFIG_PATH when it loads its configuration, so this has to come
    // before the first driver opens a card.
    useTestAlsaConfiguration();
}

// Positions count from zero: the master volume at position 6 must come out as identifier 7.
void TestAlsaDriver::identifiersFollowTheMixerElementsOfTheList_data()
{
    QTest::addColumn<QByteArray>("name");
    // The position in the plugin's element list plus one.
    QTest::addColumn<std::int32_t>("id");

    // The plugin lists a card element and an index-1 element of this name first.
    QTest::newRow("master volume") << QByteArray(MasterVolumeControl) << 7;
    QTest::newRow("master switch") << QByteArray(MasterSwitchControl) << 6;
    QTest::newRow("cd switch") << QByteArray(CDSwitchControl) << 8;
    QTest::newRow("cd volume") << QByteArray(CDVolumeControl) << 9;
    QTest::newRow("aux switch") << QByteArray(AuxSwitchControl) << 10;
    QTest::newRow("aux volume") << QByteArray(AuxVolumeControl) << 11;
    QTest::newRow("wave") << QByteArray(WaveVolumeControl) << 12;
    QTest::newRow("wave center") << QByteArray(WaveCenterVolumeControl) << 13;
    QTest::newRow("wave surround") << QByteArray(WaveSurroundVolumeControl) << 14;
    QTest::newRow("wave lfe") << QByteArray(WaveLFEVolumeControl) << 4;
    QTest::newRow("3D switch") << QByteArray(Switch3DControl) << 15;
    QTest::newRow("3D depth") << QByteArray(Depth3DControl) << 5;
}

void TestAlsaDriver::identifiersFollowTheMixerElementsOfTheList()
{
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, id);
    AlsaDriver driver(AlsaTestDevice);
    QCOMPARE(driver.findControl(0, name.constData(), 0), id);
}

// The first three expected texts fill 16, 16 and 32 characters, the last two 80 each.
void TestAlsaDriver::longTextsAreCutToTheirRooms()
{
    AlsaDriver driver(AlsaLongTextsDevice);
    // A field without its NUL runs on into the next one; the room cuts it off.
    // alsa-lib itself keeps long and mixer names to 80 characters, which fit.
    verifyCardInformation(driver, {"LiveLiveLiveLive", "EMU10K1EMU10K1EM", "SB Live! 5.1 with a name far too",
                                   "SB Live! 5.1 (rev.7, serial:0x80611102) at 0xd800, irq 11, with a long name that",
                                   "SigmaTel STAC9721,23 with a mixer name that is long enough to fill the whole fie"});
}

// The number is major times 100 plus minor, and whatever follows the minor is dropped: 1.2.8 and
// 1.2.10 both give 102, 1.10.1 gives 110. A missing minor counts as 0, so "3" gives 300, and a
// text without a number gives 0.
void TestAlsaDriver::versionIsMajorAndMinor_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::int32_t>("version");
    QTest::newRow("1.2.8") << QByteArray("1.2.8") << 102;
    QTest::newRow("1.2.10") << QByteArray("1.2.10") << 102;
    QTest::newRow("1.10.1") << QByteArray("1.10.1") << 110;
    QTest::newRow("2.0") << QByteArray("2.0") << 200;
    QTest::newRow("3") << QByteArray("3") << 300;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("no number") << QByteArray("unknown") << 0;
}

void TestAlsaDriver::versionIsMajorAndMinor()
{
    QFETCH(QByteArray, text);
    QFETCH(std::int32_t, version);
    QCOMPARE(driverVersionFromText(text.toStdString()), version);
}

void TestAlsaDriver::withoutSoundCardsThereIsNothingToFind()
{
    if (machineHasSoundCards())
        QSKIP("this machine has sound cards, which the tests leave alone");
    AlsaDriver driver;
    QCOMPARE(driver.cardCount(), 0);
    QVERIFY(driver.findControl(0, MasterVolumeControl, 0) < 0);
    QVERIFY(driver.getValue(0, 1, 0) < 0);
    TCardInfo info{};
    QVERIFY(driver.cardInfo(0, &info) < 0);
}
