// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "mixer/alsa/AlsaDriver.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/support/DecibelLevelText.h"
#include "tests/support/FileTree.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RecordingDriver.h"
#include "tests/support/SimulatedTestCard.h"
#include "tests/support/TestAlsaCards.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Levels in dB at the driver boundary: the real SB Live! 5.1's scales on the
// simulated card and, as TLV of the test plugin, through alsa-lib; every kind
// of TLV scale that alsa-lib converts; a scale read once per card; and what
// amixer, a client we did not write, makes of the plugin's scales.
class DecibelLevelsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sbLiveScalesOnBothBackends_data();
    void sbLiveScalesOnBothBackends();
    void everyKindOfTlvScale_data();
    void everyKindOfTlvScale();
    void scaleIsReadOncePerCard();
    void amixerReadsTheSameScales_data();
    void amixerReadsTheSameScales();
    void levelsReachTheInstalledDriver();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
enum class Backend { Simulated, Alsa };

constexpr DecibelLevel Muted = DecibelLevel::muted();
constexpr DecibelLevel NoScale = DecibelLevel::noScale();

constexpr DecibelLevel dB(std::int32_t hundredths)
{
    return DecibelLevel::gain(hundredths);
}
}

void DecibelLevelsTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void DecibelLevelsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void DecibelLevelsTest::cleanup()
{
    qunsetenv("TARVENDOQUIL_TEST_CARD_TLV_LOG");
}

void DecibelLevelsTest::sbLiveScalesOnBothBackends_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<std::int32_t>("card");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<DecibelLevel>("expected");

    struct Row {
        const char *tag;
        std::int32_t card;
        const char *control;
        std::int32_t value;
        DecibelLevel expected;
    };
    const Row rows[] = {
        // The codec's Master: -46.5 dB to 0 dB in 1.5 dB steps, no mute.
        {"master at 0", 0, MasterVolumeControl, 0, dB(-4650)},
        {"master at 1", 0, MasterVolumeControl, 1, dB(-4500)},
        {"master at 20", 0, MasterVolumeControl, 20, dB(-1650)},
        {"master at 31", 0, MasterVolumeControl, 31, dB(0)},
        {"master beyond its top", 0, MasterVolumeControl, 40, dB(0)},
        {"master below its bottom", 0, MasterVolumeControl, -5, dB(-4650)},
        // CD and Aux: -34.5 dB to +12 dB.
        {"cd at 0", 0, CDVolumeControl, 0, dB(-3450)},
        {"cd at 23", 0, CDVolumeControl, 23, dB(0)},
        {"cd at 31", 0, CDVolumeControl, 31, dB(1200)},
        {"aux at 0", 0, AuxVolumeControl, 0, dB(-3450)},
        {"aux at 31", 0, AuxVolumeControl, 31, dB(1200)},
        // The DSP's wave outputs: muted at 0, then -39.6 dB to 0 dB in 0.4 dB steps.
        {"wave at 0", 0, WaveVolumeControl, 0, Muted},
        {"wave at 1", 0, WaveVolumeControl, 1, dB(-3960)},
        {"wave at 50", 0, WaveVolumeControl, 50, dB(-2000)},
        {"wave at 100", 0, WaveVolumeControl, 100, dB(0)},
        {"wave below its bottom", 0, WaveVolumeControl, -1, Muted},
        {"wave centre at 0", 0, WaveCenterVolumeControl, 0, Muted},
        {"wave centre at 99", 0, WaveCenterVolumeControl, 99, dB(-40)},
        {"wave surround at 2", 0, WaveSurroundVolumeControl, 2, dB(-3920)},
        {"wave surround at 100", 0, WaveSurroundVolumeControl, 100, dB(0)},
        {"wave lfe at 1", 0, WaveLFEVolumeControl, 1, dB(-3960)},
        {"wave lfe at 100", 0, WaveLFEVolumeControl, 100, dB(0)},
        // No scale: the 3D depth, switches, what the card does not have.
        {"3D depth at 0", 0, Depth3DControl, 0, NoScale},
        {"3D depth at 3", 0, Depth3DControl, 3, NoScale},
        {"master switch", 0, MasterSwitchControl, 1, NoScale},
        {"3D switch", 0, Switch3DControl, 1, NoScale},
        {"unknown control", 0, "Wave Playback Volume ", 50, NoScale},
        {"unknown card", 1, MasterVolumeControl, 31, NoScale},
    };
    for (const Backend backend : {Backend::Simulated, Backend::Alsa})
        for (const Row &row : rows)
            QTest::addRow("%s: %s", backend == Backend::Simulated ? "simulated" : "alsa", row.tag)
                << backend << row.card << QByteArray(row.control) << row.value << row.expected;
}

void DecibelLevelsTest::sbLiveScalesOnBothBackends()
{
    QFETCH(Backend, backend);
    QFETCH(std::int32_t, card);
    QFETCH(QByteArray, control);
    QFETCH(std::int32_t, value);
    QFETCH(DecibelLevel, expected);
    // The contract card lists a card element and an index-1 element of the
    // Master's name before the Master itself, neither with a scale.
    const std::unique_ptr<DriverInterface> driver = backend == Backend::Simulated
        ? std::unique_ptr<DriverInterface>(
            std::make_unique<SimulatedDriver>(SimulatedTestVersion, m_dir->filePath(QStringLiteral("tarvendoquil/simulated-card"))))
        : openAlsaTestCard(AlsaTestDevice);
    QCOMPARE(driver->levelInDecibels(card, control.constData(), value), expected);
}

void DecibelLevelsTest::everyKindOfTlvScale_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<DecibelLevel>("expected");

    struct Row {
        const char *tag;
        const char *control;
        std::int32_t value;
        DecibelLevel expected;
    };
    const Row rows[] = {
        // A DB_SCALE of -10 dB in 1 dB steps, inside a container.
        {"container at 0", "Container Playback Volume", 0, dB(-1000)},
        {"container at 4", "Container Playback Volume", 4, dB(-600)},
        {"container at 10", "Container Playback Volume", 10, dB(0)},
        // DB_LINEAR from silence to 0 dB over 0..100: 20 log10(value / 100).
        {"linear at 0", "Linear Playback Volume", 0, Muted},
        {"linear at 10", "Linear Playback Volume", 10, dB(-2000)},
        {"linear at 50", "Linear Playback Volume", 50, dB(-602)},
        {"linear at 100", "Linear Playback Volume", 100, dB(0)},
        // DB_MINMAX of -31 dB to 0 dB over 0..31, without and with mute.
        {"minmax at 0", "MinMax Playback Volume", 0, dB(-3100)},
        {"minmax at 15", "MinMax Playback Volume", 15, dB(-1600)},
        {"minmax at 31", "MinMax Playback Volume", 31, dB(0)},
        {"minmax mute at 0", "MinMax Mute Playback Volume", 0, Muted},
        {"minmax mute at 1", "MinMax Mute Playback Volume", 1, dB(-3000)},
        {"minmax mute at 31", "MinMax Mute Playback Volume", 31, dB(0)},
        // DB_RANGE: 0..9 from -60 dB in 3 dB steps with mute, 10..31 from -30 dB in 1.5 dB steps.
        {"range at 0", "Range Playback Volume", 0, Muted},
        {"range at 1", "Range Playback Volume", 1, dB(-5700)},
        {"range at 9, the first part's top", "Range Playback Volume", 9, dB(-3300)},
        {"range at 10, the second part's bottom", "Range Playback Volume", 10, dB(-3000)},
        {"range at 31", "Range Playback Volume", 31, dB(150)},
        {"range beyond its top", "Range Playback Volume", 32, dB(150)},
        // No TLV, and a TLV that is no dB scale.
        {"no TLV", "Plain Playback Volume", 10, NoScale},
        {"channel map", "Channel Map Playback Volume", 10, NoScale},
    };
    for (const Row &row : rows)
        QTest::newRow(row.tag) << QByteArray(row.control) << row.value << row.expected;
}

void DecibelLevelsTest::everyKindOfTlvScale()
{
    QFETCH(QByteArray, control);
    QFETCH(std::int32_t, value);
    QFETCH(DecibelLevel, expected);
    QCOMPARE(openAlsaTestCard(AlsaScalesDevice)->levelInDecibels(0, control.constData(), value), expected);
}

void DecibelLevelsTest::scaleIsReadOncePerCard()
{
    const QString log = m_dir->filePath(QStringLiteral("tlv-reads"));
    qputenv("TARVENDOQUIL_TEST_CARD_TLV_LOG", QFile::encodeName(log));
    const auto card = openAlsaTestCard(AlsaScalesDevice);
    for (std::int32_t value = 0; value <= 31; ++value) {
        const DecibelLevel expected = value == 0 ? Muted : value < 10 ? dB(-6000 + 300 * value) : dB(-3000 + 150 * (value - 10));
        QCOMPARE(card->levelInDecibels(0, "Range Playback Volume", value), expected);
    }
    QCOMPARE(card->levelInDecibels(0, "Container Playback Volume", 5), dB(-500));
    QCOMPARE(card->levelInDecibels(0, "Container Playback Volume", 6), dB(-400));
    QCOMPARE(card->levelInDecibels(0, "Plain Playback Volume", 6), NoScale);
    QCOMPARE(card->levelInDecibels(0, "Plain Playback Volume", 7), NoScale);
    QCOMPARE(linesOfFile(log), (QList<QByteArray>{"Range Playback Volume", "Container Playback Volume"}));

    // Another opening of the card reads its scale again.
    QCOMPARE(openAlsaTestCard(AlsaScalesDevice)->levelInDecibels(0, "Range Playback Volume", 31), dB(150));
    QCOMPARE(linesOfFile(log).size(), 3);
}

void DecibelLevelsTest::amixerReadsTheSameScales_data()
{
    QTest::addColumn<QString>("control");
    // What amixer prints of the element's TLV, its "| " lines.
    QTest::addColumn<QStringList>("expected");

    const QStringList codec{QStringLiteral("| dBscale-min=-46.50dB,step=1.50dB,mute=0")};
    const QStringList input{QStringLiteral("| dBscale-min=-34.50dB,step=1.50dB,mute=0")};
    const QStringList wave{QStringLiteral("| dBscale-min=-40.00dB,step=0.40dB,mute=1")};
    QTest::newRow("master") << MasterVolumeControl << codec;
    QTest::newRow("cd") << CDVolumeControl << input;
    QTest::newRow("aux") << AuxVolumeControl << input;
    QTest::newRow("wave") << WaveVolumeControl << wave;
    QTest::newRow("wave centre") << WaveCenterVolumeControl << wave;
    QTest::newRow("wave surround") << WaveSurroundVolumeControl << wave;
    QTest::newRow("wave lfe") << WaveLFEVolumeControl << wave;
    QTest::newRow("3D depth") << Depth3DControl << QStringList();
    QTest::newRow("master switch") << MasterSwitchControl << QStringList();
}

void DecibelLevelsTest::amixerReadsTheSameScales()
{
    QFETCH(QString, control);
    QFETCH(QStringList, expected);
    const ProgramRun amixer = runProgram(QStringLiteral("amixer"),
                                         {QStringLiteral("-D"), AlsaLiveDevice, QStringLiteral("cget"), QStringLiteral("name=") + control});
    QVERIFY2(amixer.finished && amixer.exitCode == 0, amixer.err.constData());
    QStringList scaleLines;
    for (const QString &line : QString::fromLocal8Bit(amixer.out).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QLatin1Char('|')))
            scaleLines << line.trimmed();
    QCOMPARE(scaleLines, expected);
}

void DecibelLevelsTest::levelsReachTheInstalledDriver()
{
    RecordingDriver &driver =
        installRecordingDriver([](RecordingDriver &recording) { recording.scales[MasterVolumeControl] = {-4650, 150, false}; });
    QCOMPARE(DriverLevelInDecibels(CardNumber, MasterVolumeControl, 30), dB(-150));
    // Without a scale given, none; and none on another card.
    QCOMPARE(DriverLevelInDecibels(CardNumber, CDVolumeControl, 30), NoScale);
    QCOMPARE(DriverLevelInDecibels(1, MasterVolumeControl, 30), NoScale);
    QCOMPARE(driver.levelQueries, 3u);
    // None of the six operations was called for them.
    QVERIFY(driver.calls.empty());

    // What a driver that knows nothing of scales gives.
    struct SixOperationsOnly : RecordingDriver {
        DecibelLevel levelInDecibels(std::int32_t card, const char *name, std::int32_t value) override
        {
            return DriverInterface::levelInDecibels(card, name, value);
        }
    };
    SixOperationsOnly plain;
    plain.scales[MasterVolumeControl] = {-4650, 150, false};
    QCOMPARE(plain.levelInDecibels(CardNumber, MasterVolumeControl, 30), NoScale);
}

QTEST_GUILESS_MAIN(DecibelLevelsTest)

#include "DecibelLevelsTest.moc"
