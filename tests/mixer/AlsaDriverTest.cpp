// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "mixer/alsa/AlsaDriver.h"
#include "tests/mixer/CardAtPowerOn.h"
#include "tests/mixer/CardInformationCheck.h"
#include "tests/mixer/SoundCards.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestAlsaCards.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <alsa/asoundlib.h>
#include <memory>

// What only the ALSA backend does, through alsa-lib itself against the test
// control plugin: its identifiers in the plugin's element order, texts cut to
// their rooms, the version's form, and the SB Live! 5.1 as Linux shows it
// (power-on values, masking codec and clamping DSP, one or two switches per
// input, values that other ALSA clients share). What it shares with the
// simulated card is in DriverContractTest.
class AlsaDriverTest : public QObject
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

namespace
{
// Writes every value of a mixer element as given, past any backend, and reads
// the element back: what the card itself makes of a value.
long writeRaw(const char *device, const char *name, long value)
{
    snd_ctl_t *handle = nullptr;
    if (snd_ctl_open(&handle, device, 0) < 0)
        return -1000;
    snd_ctl_elem_value_t *element = nullptr;
    snd_ctl_elem_value_alloca(&element);
    snd_ctl_elem_value_set_interface(element, SND_CTL_ELEM_IFACE_MIXER);
    snd_ctl_elem_value_set_name(element, name);
    snd_ctl_elem_value_set_integer(element, 0, value);
    long read = -1000;
    if (snd_ctl_elem_write(handle, element) >= 0 && snd_ctl_elem_read(handle, element) >= 0)
        read = snd_ctl_elem_value_get_integer(element, 0);
    snd_ctl_close(handle);
    return read;
}
}

void AlsaDriverTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void AlsaDriverTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void AlsaDriverTest::cleanup()
{
    qunsetenv("TARVENDOQUIL_TEST_CARD_STATE");
}

void AlsaDriverTest::identifiersFollowTheMixerElementsOfTheList_data()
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

void AlsaDriverTest::identifiersFollowTheMixerElementsOfTheList()
{
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, id);
    QCOMPARE(openAlsaTestCard(AlsaTestDevice)->findControl(0, name.constData(), 0), id);
}

void AlsaDriverTest::longTextsAreCutToTheirRooms()
{
    // A field without its NUL runs on into the next one; the room cuts it off.
    // alsa-lib itself keeps long and mixer names to 80 characters, which fit.
    verifyCardInformation(*openAlsaTestCard(AlsaLongTextsDevice),
                          {"LiveLiveLiveLive", "EMU10K1EMU10K1EM", "SB Live! 5.1 with a name far too",
                           "SB Live! 5.1 (rev.7, serial:0x80611102) at 0xd800, irq 11, with a long name that",
                           "SigmaTel STAC9721,23 with a mixer name that is long enough to fill the whole fie"});
}

void AlsaDriverTest::versionIsMajorAndMinor_data()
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

void AlsaDriverTest::versionIsMajorAndMinor()
{
    QFETCH(QByteArray, text);
    QFETCH(std::int32_t, version);
    QCOMPARE(driverVersionFromText(text.toStdString()), version);
}

void AlsaDriverTest::withoutSoundCardsTheKernelListsNone()
{
    if (machineHasSoundCards())
        QSKIP("this machine has sound cards, which the tests leave alone");
    QCOMPARE(kernelCardDevices().devices, std::vector<std::string>{});
    QCOMPARE(kernelCardDevices().error, 0);
}

void AlsaDriverTest::liveCardReadsAsLinuxPowersItOn()
{
    // The codec comes up muted, CD and Aux at its reset attenuation; the DSP
    // opens the front wave output only.
    const ControlValue powerOn[] = {
        {MasterSwitchControl, 0, 0},        {MasterSwitchControl, 1, 0},        {MasterVolumeControl, 0, 31},
        {MasterVolumeControl, 1, 31},       {CDSwitchControl, 0, 0},            {CDSwitchControl, 1, 0},
        {CDVolumeControl, 0, 23},           {CDVolumeControl, 1, 23},           {AuxSwitchControl, 0, 0},
        {AuxSwitchControl, 1, 0},           {AuxVolumeControl, 0, 23},          {AuxVolumeControl, 1, 23},
        {WaveVolumeControl, 0, 100},        {WaveVolumeControl, 1, 100},        {WaveCenterVolumeControl, 0, 0},
        {WaveSurroundVolumeControl, 0, 0},  {WaveSurroundVolumeControl, 1, 0},  {WaveLFEVolumeControl, 0, 0},
        {Switch3DControl, 0, 0},            {Depth3DControl, 0, 0},
    };
    const auto driver = openAlsaTestCard(AlsaLiveDevice);
    for (const ControlValue &expected : powerOn)
        QCOMPARE(readValue(*driver, expected.name, expected.index), expected.value);
}

void AlsaDriverTest::liveCardMasksAndClampsAsTheRealOne_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<long>("written");
    QTest::addColumn<long>("stored");
    QTest::newRow("codec volume keeps the low bits") << QByteArray(MasterVolumeControl) << 32L << 0L;
    QTest::newRow("codec volume, negative") << QByteArray(CDVolumeControl) << -1L << 31L;
    QTest::newRow("codec depth keeps the low bits") << QByteArray(Depth3DControl) << 4L << 0L;
    QTest::newRow("DSP volume clamps") << QByteArray(WaveVolumeControl) << 101L << 100L;
    QTest::newRow("DSP volume clamps, negative") << QByteArray(WaveCenterVolumeControl) << -3L << 0L;
}

void AlsaDriverTest::liveCardMasksAndClampsAsTheRealOne()
{
    // What the backend's clamping is up against: the card alone.
    QFETCH(QByteArray, name);
    QFETCH(long, written);
    QFETCH(long, stored);
    QCOMPARE(writeRaw(AlsaLiveDevice, name.constData(), written), stored);
}

void AlsaDriverTest::outOfRangeWritesComeOutClamped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("index");
    QTest::addColumn<std::int32_t>("written");
    QTest::addColumn<std::int32_t>("expected");
    // Where the codec's masking would give something else, it is in brackets.
    QTest::newRow("master 32 (0)") << QByteArray(MasterVolumeControl) << 0 << 32 << 31;
    QTest::newRow("master -1 (31)") << QByteArray(MasterVolumeControl) << 1 << -1 << 0;
    QTest::newRow("cd 40 (8)") << QByteArray(CDVolumeControl) << 1 << 40 << 31;
    QTest::newRow("aux 40000 (0)") << QByteArray(AuxVolumeControl) << 0 << 40000 << 31;
    QTest::newRow("depth 4 (0)") << QByteArray(Depth3DControl) << 0 << 4 << 3;
    QTest::newRow("3D switch 2 (0)") << QByteArray(Switch3DControl) << 0 << 2 << 1;
    QTest::newRow("master switch 2 (0)") << QByteArray(MasterSwitchControl) << 0 << 2 << 1;
    QTest::newRow("cd switch -1 (1)") << QByteArray(CDSwitchControl) << 0 << -1 << 0;
    QTest::newRow("wave 101") << QByteArray(WaveVolumeControl) << 0 << 101 << 100;
    QTest::newRow("surround -5") << QByteArray(WaveSurroundVolumeControl) << 1 << -5 << 0;
    QTest::newRow("lfe 250") << QByteArray(WaveLFEVolumeControl) << 0 << 250 << 100;
    QTest::newRow("master inside") << QByteArray(MasterVolumeControl) << 0 << 17 << 17;
}

void AlsaDriverTest::outOfRangeWritesComeOutClamped()
{
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, index);
    QFETCH(std::int32_t, written);
    QFETCH(std::int32_t, expected);
    const auto driver = openAlsaTestCard(AlsaLiveDevice);
    QCOMPARE(writeValue(*driver, name.constData(), index, written), 0);
    QCOMPARE(readValue(*driver, name.constData(), index), expected);
}

void AlsaDriverTest::inputSwitchesHaveOneOrTwoChannels_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("name");
    // Both read after the right side is switched on.
    QTest::addColumn<std::int32_t>("left");
    QTest::addColumn<std::int32_t>("right");
    // One switch serves both side boxes.
    QTest::newRow("one master switch") << QByteArray(AlsaLiveDevice) << QByteArray(MasterSwitchControl) << 1 << 1;
    QTest::newRow("one cd switch") << QByteArray(AlsaLiveDevice) << QByteArray(CDSwitchControl) << 1 << 1;
    QTest::newRow("one aux switch") << QByteArray(AlsaLiveDevice) << QByteArray(AuxSwitchControl) << 1 << 1;
    QTest::newRow("master switch beside two-sided ones")
        << QByteArray(AlsaLiveStereoSwitchesDevice) << QByteArray(MasterSwitchControl) << 1 << 1;
    QTest::newRow("two cd switches") << QByteArray(AlsaLiveStereoSwitchesDevice) << QByteArray(CDSwitchControl) << 0 << 1;
    QTest::newRow("two aux switches") << QByteArray(AlsaLiveStereoSwitchesDevice) << QByteArray(AuxSwitchControl) << 0 << 1;
}

void AlsaDriverTest::inputSwitchesHaveOneOrTwoChannels()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, left);
    QFETCH(std::int32_t, right);
    const auto driver = openAlsaTestCard(device.constData());
    QCOMPARE(writeValue(*driver, name.constData(), RightIndex, SwitchOnValue), 0);
    QCOMPARE(readValue(*driver, name.constData(), LeftIndex), left);
    QCOMPARE(readValue(*driver, name.constData(), RightIndex), right);
}

void AlsaDriverTest::liveCardValuesAreSharedByEveryOpening()
{
    const QString state = m_dir->filePath(QStringLiteral("live-card"));
    qputenv("TARVENDOQUIL_TEST_CARD_STATE", QFile::encodeName(state));
    const auto panel = openAlsaTestCard(AlsaLiveDevice);
    const auto other = openAlsaTestCard(AlsaLiveDevice);

    QCOMPARE(writeValue(*panel, WaveVolumeControl, LeftIndex, 40), 0);
    QCOMPARE(readValue(*other, WaveVolumeControl, LeftIndex), 40);
    // The other side's write keeps this one.
    QCOMPARE(writeValue(*other, WaveVolumeControl, RightIndex, 41), 0);
    QCOMPARE(readValue(*panel, WaveVolumeControl, LeftIndex), 40);
    QCOMPARE(readValue(*panel, WaveVolumeControl, RightIndex), 41);
    QCOMPARE(writeValue(*panel, CDSwitchControl, LeftIndex, 1), 0);

    // The card keeps them beyond every opening, in the file.
    const auto later = openAlsaTestCard(AlsaLiveDevice);
    QCOMPARE(readValue(*later, WaveVolumeControl, RightIndex), 41);
    QCOMPARE(readValue(*later, CDSwitchControl, LeftIndex), 1);
    QFile file(state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray lines = '\n' + file.readAll();
    QVERIFY2(lines.contains("\nMIXER\tWave Playback Volume\t0\t40\t41\n"), lines.constData());
    QVERIFY2(lines.contains("\nMIXER\tCD Playback Switch\t0\t1\n"), lines.constData());
    QVERIFY2(lines.contains("\nMIXER\tEMU10K1 PCM Volume\t1\t65535\t65535\t65535\n"), lines.constData());
}

QTEST_GUILESS_MAIN(AlsaDriverTest)

#include "AlsaDriverTest.moc"
