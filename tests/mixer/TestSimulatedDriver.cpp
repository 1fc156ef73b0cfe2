#include "TestSimulatedDriver.h"

#include "MixerAccess.h"
#include "SimulatedDriver.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace
{
struct ControlValue {
    const char *name;
    std::int32_t index;
    std::int32_t value;
};

// Every value the panel reads, as the card comes up.
constexpr ControlValue PowerOn[] = {
    {MasterSwitchControl, 0, 1},        {MasterSwitchControl, 1, 1},   {MasterVolumeControl, 0, 20},
    {MasterVolumeControl, 1, 20},       {CDSwitchControl, 0, 1},       {CDSwitchControl, 1, 1},
    {CDVolumeControl, 0, 20},           {CDVolumeControl, 1, 20},      {AuxSwitchControl, 0, 1},
    {AuxSwitchControl, 1, 1},           {AuxVolumeControl, 0, 20},     {AuxVolumeControl, 1, 20},
    {WaveVolumeControl, 0, 100},        {WaveVolumeControl, 1, 100},   {WaveCenterVolumeControl, 0, 100},
    {WaveSurroundVolumeControl, 0, 100}, {WaveSurroundVolumeControl, 1, 100}, {WaveLFEVolumeControl, 0, 100},
    {Switch3DControl, 0, 0},            {Depth3DControl, 0, 0},
};

std::int32_t readValue(SimulatedDriver &driver, const char *name, std::int32_t index)
{
    return driver.getValue(0, driver.findControl(0, name, 0), index);
}

std::int32_t writeValue(SimulatedDriver &driver, const char *name, std::int32_t index, std::int32_t value)
{
    return driver.setValue(0, driver.findControl(0, name, 0), value, index);
}

enum class Operation { Find, Get, Set, Info };
enum class StateFile { Missing, WithContent, Folder };
}

void TestSimulatedDriver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestSimulatedDriver::statePath() const
{
    return m_dir->filePath(QStringLiteral("tarvendoquil/simulated-card"));
}

void TestSimulatedDriver::writeStateFile(const QByteArray &content) const
{
    QDir().mkpath(m_dir->filePath(QStringLiteral("tarvendoquil")));
    QFile file(statePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

void TestSimulatedDriver::powerOnValuesWithoutAUsableFile_data()
{
    QTest::addColumn<StateFile>("stateFile");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << StateFile::Missing << QByteArray();
    QTest::newRow("empty") << StateFile::WithContent << QByteArray("");
    QTest::newRow("binary") << StateFile::WithContent << QByteArray("\x00\x01\xff\tMaster\x00\n\t\t\n", 14);
    QTest::newRow("unreadable") << StateFile::Folder << QByteArray();
}

void TestSimulatedDriver::powerOnValuesWithoutAUsableFile()
{
    QFETCH(StateFile, stateFile);
    QFETCH(QByteArray, content);
    if (stateFile == StateFile::WithContent)
        writeStateFile(content);
    else if (stateFile == StateFile::Folder)
        QVERIFY(QDir().mkpath(statePath()));

    SimulatedDriver driver(statePath());
    for (const ControlValue &expected : PowerOn)
        QCOMPARE(readValue(driver, expected.name, expected.index), expected.value);
}

void TestSimulatedDriver::writesAreClampedAndSucceed_data()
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
    row("master top", MasterVolumeControl, 0, 31, 0, 31);
    row("master above", MasterVolumeControl, 1, 32, 1, 31);
    row("master below", MasterVolumeControl, 0, -1, 0, 0);
    row("cd far above", CDVolumeControl, 1, 40000, 1, 31);
    row("aux inside", AuxVolumeControl, 0, 7, 0, 7);
    row("left leaves right", AuxVolumeControl, 0, 7, 1, 20);
    row("right leaves left", WaveVolumeControl, 1, 3, 0, 100);
    row("wave above", WaveVolumeControl, 0, 101, 0, 100);
    row("surround below", WaveSurroundVolumeControl, 1, -5, 1, 0);
    row("depth above", Depth3DControl, 0, 4, 0, 3);
    row("depth inside", Depth3DControl, 0, 2, 0, 2);
    row("switch 2", MasterSwitchControl, 1, 2, 1, 1);
    row("switch -1", CDSwitchControl, 0, -1, 0, 0);
    row("3D switch on", Switch3DControl, 0, 1, 0, 1);
    row("mono written at 1", WaveCenterVolumeControl, 1, 55, 0, 55);
    row("mono read at 1", WaveLFEVolumeControl, 0, 66, 1, 66);
    row("mono 3D switch at 1", Switch3DControl, 1, 1, 0, 1);
}

void TestSimulatedDriver::writesAreClampedAndSucceed()
{
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, writeIndex);
    QFETCH(std::int32_t, written);
    QFETCH(std::int32_t, readIndex);
    QFETCH(std::int32_t, expected);

    SimulatedDriver driver(statePath());
    QCOMPARE(writeValue(driver, name.constData(), writeIndex, written), 0);
    QCOMPARE(readValue(driver, name.constData(), readIndex), expected);
}

void TestSimulatedDriver::unknownNamesIdentifiersAndCardsAreRefused_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<std::int32_t>("card");
    QTest::addColumn<std::int32_t>("id");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("expected");

    QTest::newRow("unknown name") << Operation::Find << 0 << 0 << QByteArray("Bass Playback Volume") << -ENOENT;
    QTest::newRow("name in other case") << Operation::Find << 0 << 0 << QByteArray("master playback volume") << -ENOENT;
    QTest::newRow("name with blank") << Operation::Find << 0 << 0 << QByteArray("Master Playback Volume ") << -ENOENT;
    QTest::newRow("read id 0") << Operation::Get << 0 << 0 << QByteArray() << -ENOENT;
    QTest::newRow("read id 13") << Operation::Get << 0 << 13 << QByteArray() << -ENOENT;
    QTest::newRow("read id -1") << Operation::Get << 0 << -1 << QByteArray() << -ENOENT;
    QTest::newRow("write id 13") << Operation::Set << 0 << 13 << QByteArray() << -ENOENT;
    QTest::newRow("write id -2") << Operation::Set << 0 << -2 << QByteArray() << -ENOENT;
    QTest::newRow("find on card 1") << Operation::Find << 1 << 0 << QByteArray(MasterVolumeControl) << -ENODEV;
    QTest::newRow("read on card 1") << Operation::Get << 1 << 2 << QByteArray() << -ENODEV;
    QTest::newRow("write on card -1") << Operation::Set << -1 << 2 << QByteArray() << -ENODEV;
    QTest::newRow("information on card 1") << Operation::Info << 1 << 0 << QByteArray() << -ENODEV;
}

void TestSimulatedDriver::unknownNamesIdentifiersAndCardsAreRefused()
{
    QFETCH(Operation, operation);
    QFETCH(std::int32_t, card);
    QFETCH(std::int32_t, id);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, expected);

    SimulatedDriver driver(statePath());
    TCardInfo info;
    std::memset(&info, 0xAA, sizeof info);
    const TCardInfo untouched = info;
    switch (operation) {
    case Operation::Find:
        QCOMPARE(driver.findControl(card, name.constData(), 0), expected);
        break;
    case Operation::Get:
        QCOMPARE(driver.getValue(card, id, 0), expected);
        break;
    case Operation::Set:
        QCOMPARE(driver.setValue(card, id, 1, 0), expected);
        QVERIFY(!QFile::exists(statePath()));
        break;
    case Operation::Info:
        QCOMPARE(driver.cardInfo(card, &info), expected);
        QCOMPARE(std::memcmp(&info, &untouched, sizeof info), 0);
        break;
    }
}

void TestSimulatedDriver::cardInformationSaysItIsSimulated()
{
    SimulatedDriver driver(statePath());
    QCOMPARE(driver.cardCount(), 1);

    // A guard behind the record shows that nothing is written past its 384 bytes.
    struct {
        TCardInfo info;
        unsigned char guard[16];
    } buffer;
    std::memset(&buffer, 0xAA, sizeof buffer);
    QCOMPARE(driver.cardInfo(0, &buffer.info), 0);
    for (const unsigned char byte : buffer.guard)
        QCOMPARE(byte, 0xAA);

    const TCardInfo &info = buffer.info;
    QCOMPARE(info.CardType, 0);
    QCOMPARE(QByteArray(info.Driver), QByteArray("EMU10K1"));
    QCOMPARE(QByteArray(info.Id), QByteArray("Live"));
    QCOMPARE(QByteArray(info.MixerName), QByteArray("SigmaTel STAC9721,23"));
    QVERIFY(QByteArray(info.Name).contains("simulated"));
    QVERIFY(QByteArray(info.LongName).toLower().contains("simulated"));
    // Every text ends inside its room.
    QVERIFY(std::memchr(info.Id, 0, sizeof info.Id));
    QVERIFY(std::memchr(info.Driver, 0, sizeof info.Driver));
    QVERIFY(std::memchr(info.Name, 0, sizeof info.Name));
    QVERIFY(std::memchr(info.LongName, 0, sizeof info.LongName));
    QVERIFY(std::memchr(info.MixerName, 0, sizeof info.MixerName));
}

void TestSimulatedDriver::valuesSurviveIntoASecondInstance()
{
    {
        SimulatedDriver first(statePath());
        QCOMPARE(writeValue(first, MasterVolumeControl, 1, 7), 0);
        QCOMPARE(writeValue(first, CDSwitchControl, 0, 0), 0);
        QCOMPARE(writeValue(first, Depth3DControl, 0, 2), 0);
    }
    SimulatedDriver second(statePath());
    QCOMPARE(readValue(second, MasterVolumeControl, 1), 7);
    QCOMPARE(readValue(second, MasterVolumeControl, 0), 20);
    QCOMPARE(readValue(second, CDSwitchControl, 0), 0);
    QCOMPARE(readValue(second, Depth3DControl, 0), 2);

    QFile file(statePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), int(std::size(PowerOn)) + 1); // the last line ends with a newline too
    QVERIFY(lines.contains("Master Playback Volume\t1\t7"));
    QVERIFY(lines.contains("3D Control Sigmatel - Depth\t0\t2"));
}

void TestSimulatedDriver::twoInstancesKeepEachOthersWrites()
{
    SimulatedDriver first(statePath());
    SimulatedDriver second(statePath());
    QCOMPARE(readValue(first, WaveVolumeControl, 0), 100);
    QCOMPARE(readValue(second, WaveVolumeControl, 1), 100);

    QCOMPARE(writeValue(first, WaveVolumeControl, 0, 40), 0);
    QCOMPARE(writeValue(second, WaveVolumeControl, 1, 60), 0);
    QCOMPARE(writeValue(first, AuxSwitchControl, 1, 0), 0);

    QCOMPARE(readValue(first, WaveVolumeControl, 1), 60);
    QCOMPARE(readValue(second, WaveVolumeControl, 0), 40);
    SimulatedDriver third(statePath());
    QCOMPARE(readValue(third, WaveVolumeControl, 0), 40);
    QCOMPARE(readValue(third, WaveVolumeControl, 1), 60);
    QCOMPARE(readValue(third, AuxSwitchControl, 1), 0);
}

void TestSimulatedDriver::fileEditedInPlaceIsReadAgain()
{
    SimulatedDriver driver(statePath());
    QCOMPARE(writeValue(driver, CDVolumeControl, 0, 5), 0);
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 5);

    QFile file(statePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate)); // same file, new content
    file.write("CD Playback Volume\t0\t9\n");
    file.close();
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 9);

    QVERIFY(QFile::remove(statePath()));
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 20);
}

void TestSimulatedDriver::malformedLineIsIgnored_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("index");

    QTest::newRow("two fields") << QByteArray("CD Playback Volume\t1") << QByteArray(CDVolumeControl) << 1;
    QTest::newRow("four fields") << QByteArray("CD Playback Volume\t1\t5\t6") << QByteArray(CDVolumeControl) << 1;
    QTest::newRow("blanks for tabs") << QByteArray("CD Playback Volume 1 5") << QByteArray(CDVolumeControl) << 1;
    QTest::newRow("unknown name") << QByteArray("Bass Playback Volume\t0\t5") << QByteArray(MasterVolumeControl) << 0;
    QTest::newRow("index beyond count") << QByteArray("Wave Center Playback Volume\t1\t5") << QByteArray(WaveCenterVolumeControl) << 0;
    QTest::newRow("negative index") << QByteArray("Master Playback Volume\t-1\t5") << QByteArray(MasterVolumeControl) << 0;
    QTest::newRow("index not a number") << QByteArray("Master Playback Volume\tleft\t5") << QByteArray(MasterVolumeControl) << 0;
    QTest::newRow("value not a number") << QByteArray("Aux Playback Volume\t0\tfive") << QByteArray(AuxVolumeControl) << 0;
    QTest::newRow("value too wide") << QByteArray("Aux Playback Volume\t0\t99999999999") << QByteArray(AuxVolumeControl) << 0;
}

void TestSimulatedDriver::malformedLineIsIgnored()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, index);

    writeStateFile("Wave Playback Volume\t1\t42\n" + line + "\nCD Playback Volume\t0\t7\n");
    SimulatedDriver driver(statePath());
    QCOMPARE(readValue(driver, WaveVolumeControl, 1), 42);
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 7);
    const auto powerOn = std::find_if(std::begin(PowerOn), std::end(PowerOn), [&](const ControlValue &value) {
        return name == value.name && value.index == index;
    });
    QCOMPARE(readValue(driver, name.constData(), index), powerOn->value);
}

void TestSimulatedDriver::fileValueIsTakenAsItIs()
{
    // How a failing card would look: a switch that is neither off nor on.
    writeStateFile("Master Playback Switch\t1\t2\nWave Playback Volume\t0\t-7\n");
    SimulatedDriver driver(statePath());
    QCOMPARE(readValue(driver, MasterSwitchControl, 1), 2);
    QCOMPARE(readValue(driver, WaveVolumeControl, 0), -7);
}

void TestSimulatedDriver::writeThatCannotBeSavedStillTakesEffect()
{
    QFile blocker(m_dir->filePath(QStringLiteral("tarvendoquil")));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the state folder should be
    blocker.close();

    SimulatedDriver driver(statePath());
    QVERIFY(writeValue(driver, MasterVolumeControl, 0, 9) < 0);
    QCOMPARE(readValue(driver, MasterVolumeControl, 0), 9);
}

void TestSimulatedDriver::stateFileLivesInTheRuntimeFolder_data()
{
    QTest::addColumn<bool>("runtimeFolderExists");
    QTest::addColumn<bool>("inRuntimeFolder");
    QTest::newRow("runtime folder") << true << true;
    QTest::newRow("runtime folder missing") << false << false;
}

void TestSimulatedDriver::stateFileLivesInTheRuntimeFolder()
{
    QFETCH(bool, runtimeFolderExists);
    QFETCH(bool, inRuntimeFolder);
    const QByteArray isolatedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QString runtime = m_dir->filePath(QStringLiteral("runtime"));
    if (runtimeFolderExists)
        QVERIFY(QDir().mkpath(runtime));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString path = SimulatedDriver::defaultStateFilePath();
    qputenv("XDG_RUNTIME_DIR", isolatedRuntime);

    if (inRuntimeFolder) {
        QCOMPARE(path, runtime + QStringLiteral("/tarvendoquil/simulated-card"));
    } else {
        // A folder of this user's own under the temporary directory.
        QVERIFY2(path.startsWith(QDir::tempPath() + QLatin1Char('/')), qPrintable(path));
        QVERIFY2(path.contains(QString::number(::getuid())), qPrintable(path));
        QVERIFY(path.endsWith(QStringLiteral("/simulated-card")));
    }
}
