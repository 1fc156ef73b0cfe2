#include "TestAlsaDriver.h"

#include "AlsaDriver.h"
#include "AlsaVersion.h"
#include "MixerAccess.h"
#include "SoundCards.h"

#include <QFile>
#include <QTest>

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstring>

namespace
{
constexpr char TestDevice[] = "tarvendoquil_test:%d";
// The same card with every information text longer than its field.
constexpr char LongTextsDevice[] = "tarvendoquil_test_long:%d";

enum class Operation { Get, Set, Info };
}

void TestAlsaDriver::initTestCase()
{
    // Only the tests' own configuration: no system or user file is read.
    QVERIFY(QFile::exists(QStringLiteral(TARVENDOQUIL_TEST_ALSA_CONFIG)));
    qputenv("ALSA_CONFIG_PATH", TARVENDOQUIL_TEST_ALSA_CONFIG);
}

void TestAlsaDriver::lookupFindsTheMixerElementByName_data()
{
    QTest::addColumn<std::int32_t>("card");
    QTest::addColumn<QByteArray>("name");
    // The position in the plugin's element list plus one, or an error.
    QTest::addColumn<std::int32_t>("id");
    QTest::addColumn<std::int32_t>("firstValue");

    // The plugin lists a card element and an index-1 element of this name first.
    QTest::newRow("master volume") << 0 << QByteArray(MasterVolumeControl) << 7 << 20;
    QTest::newRow("master switch") << 0 << QByteArray(MasterSwitchControl) << 6 << 1;
    QTest::newRow("cd switch") << 0 << QByteArray(CDSwitchControl) << 8 << 1;
    QTest::newRow("cd volume") << 0 << QByteArray(CDVolumeControl) << 9 << 20;
    QTest::newRow("aux switch") << 0 << QByteArray(AuxSwitchControl) << 10 << 1;
    QTest::newRow("aux volume") << 0 << QByteArray(AuxVolumeControl) << 11 << 20;
    QTest::newRow("wave") << 0 << QByteArray(WaveVolumeControl) << 12 << 100;
    QTest::newRow("wave center") << 0 << QByteArray(WaveCenterVolumeControl) << 13 << 100;
    QTest::newRow("wave surround") << 0 << QByteArray(WaveSurroundVolumeControl) << 14 << 100;
    QTest::newRow("wave lfe") << 0 << QByteArray(WaveLFEVolumeControl) << 4 << 100;
    QTest::newRow("3D switch") << 0 << QByteArray(Switch3DControl) << 15 << 0;
    QTest::newRow("3D depth") << 0 << QByteArray(Depth3DControl) << 5 << 0;
    QTest::newRow("unknown name") << 0 << QByteArray("Bass Playback Volume") << -ENOENT << 0;
    QTest::newRow("name in other case") << 0 << QByteArray("master playback volume") << -ENOENT << 0;
    QTest::newRow("card 1") << 1 << QByteArray(MasterVolumeControl) << -ENODEV << 0;
}

void TestAlsaDriver::lookupFindsTheMixerElementByName()
{
    QFETCH(std::int32_t, card);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, id);
    QFETCH(std::int32_t, firstValue);

    AlsaDriver driver(TestDevice);
    QCOMPARE(driver.findControl(card, name.constData(), 0), id);
    if (id > 0)
        QCOMPARE(driver.getValue(card, id, 0), firstValue);
}

void TestAlsaDriver::readsAndWritesOneValue_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("writeIndex");
    QTest::addColumn<std::int32_t>("written");
    QTest::addColumn<std::int32_t>("readIndex");
    QTest::addColumn<std::int32_t>("expected");

    const auto row = [](const char *tag, const char *name, std::int32_t writeIndex, std::int32_t written, std::int32_t readIndex,
                        std::int32_t expected) {
        QTest::newRow(tag) << QByteArray(name) << writeIndex << written << readIndex << expected;
    };
    row("left", MasterVolumeControl, 0, 12, 0, 12);
    row("right", MasterVolumeControl, 1, 9, 1, 9);
    row("left leaves right", MasterVolumeControl, 0, 12, 1, 20);
    row("right leaves left", WaveSurroundVolumeControl, 1, 30, 0, 100);
    row("above range", CDVolumeControl, 1, 40, 1, 31);
    row("far above range", AuxVolumeControl, 0, 40000, 0, 31);
    row("below range", WaveVolumeControl, 0, -3, 0, 0);
    row("depth above range", Depth3DControl, 0, 4, 0, 3);
    row("boolean off", CDSwitchControl, 0, 0, 0, 0);
    row("boolean -1", AuxSwitchControl, 0, -1, 0, 0);
    row("boolean 5", Switch3DControl, 0, 5, 0, 1);
    row("mono written at 1", WaveCenterVolumeControl, 1, 55, 0, 55);
    row("mono read at 1", WaveLFEVolumeControl, 0, 66, 1, 66);
    row("single switch at right", MasterSwitchControl, 1, 0, 0, 0);
    row("stereo read beyond count", WaveVolumeControl, 1, 33, 5, 33);
}

void TestAlsaDriver::readsAndWritesOneValue()
{
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, writeIndex);
    QFETCH(std::int32_t, written);
    QFETCH(std::int32_t, readIndex);
    QFETCH(std::int32_t, expected);

    AlsaDriver driver(TestDevice);
    const std::int32_t id = driver.findControl(0, name.constData(), 0);
    QVERIFY(id > 0);
    QCOMPARE(driver.setValue(0, id, written, writeIndex), 0);
    QCOMPARE(driver.getValue(0, id, readIndex), expected);
}

void TestAlsaDriver::unknownIdentifiersIndicesAndCardsAreRefused_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<std::int32_t>("card");
    QTest::addColumn<std::int32_t>("id");
    QTest::addColumn<std::int32_t>("index");

    QTest::newRow("read id 0") << Operation::Get << 0 << 0 << 0;
    QTest::newRow("read id beyond the list") << Operation::Get << 0 << 16 << 0;
    QTest::newRow("read id -1") << Operation::Get << 0 << -1 << 0;
    QTest::newRow("read index -1") << Operation::Get << 0 << 7 << -1;
    QTest::newRow("write id beyond the list") << Operation::Set << 0 << 16 << 0;
    QTest::newRow("write index -1") << Operation::Set << 0 << 7 << -1;
    QTest::newRow("read on card 1") << Operation::Get << 1 << 7 << 0;
    QTest::newRow("write on card 1") << Operation::Set << 1 << 7 << 0;
    QTest::newRow("information on card 1") << Operation::Info << 1 << 0 << 0;
}

void TestAlsaDriver::unknownIdentifiersIndicesAndCardsAreRefused()
{
    QFETCH(Operation, operation);
    QFETCH(std::int32_t, card);
    QFETCH(std::int32_t, id);
    QFETCH(std::int32_t, index);

    AlsaDriver driver(TestDevice);
    TCardInfo info;
    std::memset(&info, 0xAA, sizeof info);
    const TCardInfo untouched = info;
    switch (operation) {
    case Operation::Get:
        QVERIFY(driver.getValue(card, id, index) < 0);
        break;
    case Operation::Set:
        QVERIFY(driver.setValue(card, id, 3, index) < 0);
        // The one element a stray write could reach is untouched.
        QCOMPARE(driver.getValue(0, 7, 0), 20);
        break;
    case Operation::Info:
        QVERIFY(driver.cardInfo(card, &info) < 0);
        QCOMPARE(std::memcmp(&info, &untouched, sizeof info), 0);
        break;
    }
}

void TestAlsaDriver::cardInformationFitsItsRooms_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("longName");
    QTest::addColumn<QByteArray>("mixerName");

    QTest::newRow("plain") << QByteArray(TestDevice) << QByteArray("Live") << QByteArray("EMU10K1") << QByteArray("SB Live! 5.1")
                           << QByteArray("SB Live! 5.1 at 0xd800, irq 11") << QByteArray("SigmaTel STAC9721,23");
    // A field without its NUL runs on into the next one; the room cuts it off.
    // alsa-lib itself keeps long and mixer names to 80 characters, which fit.
    QTest::newRow("over-long") << QByteArray(LongTextsDevice) << QByteArray("LiveLiveLiveLive") << QByteArray("EMU10K1EMU10K1EM")
                               << QByteArray("SB Live! 5.1 with a name far too")
                               << QByteArray("SB Live! 5.1 (rev.7, serial:0x80611102) at 0xd800, irq 11, with a long name that")
                               << QByteArray("SigmaTel STAC9721,23 with a mixer name that is long enough to fill the whole fie");
}

void TestAlsaDriver::cardInformationFitsItsRooms()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, longName);
    QFETCH(QByteArray, mixerName);

    AlsaDriver alsa(device.toStdString());
    // A guard behind the record shows that nothing is written past its 384 bytes.
    struct {
        TCardInfo info;
        unsigned char guard[16];
    } buffer;
    std::memset(&buffer, 0xAA, sizeof buffer);
    QCOMPARE(alsa.cardInfo(0, &buffer.info), 0);
    for (const unsigned char byte : buffer.guard)
        QCOMPARE(byte, 0xAA);

    const TCardInfo &info = buffer.info;
    QCOMPARE(info.CardType, 0);
    QVERIFY(std::memchr(info.Id, 0, sizeof info.Id));
    QVERIFY(std::memchr(info.Driver, 0, sizeof info.Driver));
    QVERIFY(std::memchr(info.Name, 0, sizeof info.Name));
    QVERIFY(std::memchr(info.LongName, 0, sizeof info.LongName));
    QVERIFY(std::memchr(info.MixerName, 0, sizeof info.MixerName));
    QCOMPARE(QByteArray(info.Id), id);
    QCOMPARE(QByteArray(info.Driver), driver);
    QCOMPARE(QByteArray(info.Name), name);
    QCOMPARE(QByteArray(info.LongName), longName);
    QCOMPARE(QByteArray(info.MixerName), mixerName);
}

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
    // The library that runs is the one the headers describe.
    QCOMPARE(AlsaDriver().version(), SND_LIB_MAJOR * 100 + SND_LIB_MINOR);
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
