/*
 * Tests the simulated card, whose values live in a text file with one line of name, index and
 * value, parted by tabs, for each value. Each test gets an empty temporary folder from init, and
 * statePath names the file inside it that drivers are opened on. Tests either write that file
 * themselves and read through a driver, or write through one driver and look at the file or at
 * another driver on the same path. The PowerOn table gives the values expected wherever the file
 * supplies none.
 */
#include "TestSimulatedDriver.h"

#include "CardAtPowerOn.h"
#include "SimulatedDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>

#include <unistd.h>

namespace
{
// Looks the control up anew for each read. A failed lookup is not stopped here: its result goes on
// to getValue as the identifier.
std::int32_t readValue(SimulatedDriver &driver, const char *name, std::int32_t index)
{
    return driver.getValue(0, driver.findControl(0, name, 0), index);
}

// Takes index before value, while setValue wants the value first. The result is 0 for a write that
// was taken and saved, and negative when saving failed.
std::int32_t writeValue(SimulatedDriver &driver, const char *name, std::int32_t index, std::int32_t value)
{
    return driver.setValue(0, driver.findControl(0, name, 0), value, index);
}

enum class StateFile { Missing, WithContent, Folder };

// A whole state file: one line for each value of the twelve controls, each in
// its three fields, the last one ended too.
bool isWholeStateFile(const QByteArray &content)
{
    // Text that ends in a newline splits into one piece more than it has lines, the last of them
    // empty. A file cut off in mid-line fails either on the number of pieces or on that last one.
    QList<QByteArray> lines = content.split('\n');
    if (lines.size() != qsizetype(std::size(PowerOn)) + 1 || !lines.takeLast().isEmpty())
        return false;
    QSet<QByteArray> values;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            return false;
        bool indexOk = false;
        bool valueOk = false;
        fields[1].toInt(&indexOk);
        fields[2].toInt(&valueOk);
        if (!indexOk || !valueOk)
            return false;
        // Name and index together form the key. As the number of lines already equals the number
        // of PowerOn entries, a line that stands twice leaves another key missing, which the check
        // below finds. The order of the lines does not matter.
        values.insert(fields[0] + '\t' + fields[1]);
    }
    return std::all_of(std::begin(PowerOn), std::end(PowerOn), [&values](const ControlValue &value) {
        return values.contains(QByteArray(value.name) + '\t' + QByteArray::number(value.index));
    });
}
}

// Qt Test calls this before each test function and again before each data row, so no row sees a
// state file that another one left. Assigning the new folder deletes the one before it.
void TestSimulatedDriver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Only names the path. Neither the file nor its folder exists at the start of a test.
QString TestSimulatedDriver::statePath() const
{
    return m_dir->filePath(QStringLiteral("tarvendoquil/simulated-card"));
}

// A failed check in here leaves only this helper, and the calling test runs on although it is
// already marked as failed. The file is closed, and its content flushed, when the function
// returns.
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
    // The length is given because the content starts with a NUL byte: without it the array would
    // come out empty and repeat the row above.
    QTest::newRow("binary") << StateFile::WithContent << QByteArray("\x00\x01\xff\tMaster\x00\n\t\t\n", 14);
    // A folder at the file's own path cannot be opened as a file, whatever rights the user has.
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

void TestSimulatedDriver::isTheOnlyCard()
{
    SimulatedDriver driver(statePath());
    QCOMPARE(driver.cardCount(), 1);
}

void TestSimulatedDriver::valuesSurviveIntoASecondInstance()
{
    {
        // The inner block destroys the first driver before the second is made, so the values can
        // reach the second only through the file.
        SimulatedDriver first(statePath());
        QCOMPARE(writeValue(first, MasterVolumeControl, 1, 7), 0);
        QCOMPARE(writeValue(first, CDSwitchControl, 0, 0), 0);
        QCOMPARE(writeValue(first, Depth3DControl, 0, 2), 0);
    }
    SimulatedDriver second(statePath());
    QCOMPARE(readValue(second, MasterVolumeControl, 1), 7);
    // Writing channel 1 must leave channel 0 at its power-on value of 20.
    QCOMPARE(readValue(second, MasterVolumeControl, 0), 20);
    QCOMPARE(readValue(second, CDSwitchControl, 0), 0);
    QCOMPARE(readValue(second, Depth3DControl, 0), 2);

    QFile file(statePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Only three values were written, yet the file holds a line for every value of the card.
    QCOMPARE(lines.size(), int(std::size(PowerOn)) + 1); // the last line ends with a newline too
    QVERIFY(lines.contains("Master Playback Volume\t1\t7"));
    QVERIFY(lines.contains("3D Control Sigmatel - Depth\t0\t2"));
}

void TestSimulatedDriver::twoInstancesKeepEachOthersWrites()
{
    SimulatedDriver first(statePath());
    SimulatedDriver second(statePath());
    // Both drivers read before either writes, so each has already seen 100 on both channels. If
    // the second then wrote out what it remembered, its 60 for channel 1 would put channel 0 back
    // from 40 to 100.
    QCOMPARE(readValue(first, WaveVolumeControl, 0), 100);
    QCOMPARE(readValue(second, WaveVolumeControl, 1), 100);

    QCOMPARE(writeValue(first, WaveVolumeControl, 0, 40), 0);
    QCOMPARE(writeValue(second, WaveVolumeControl, 1, 60), 0);
    // The same the other way round: the first driver saves another control after the second one's
    // write and must not undo the 60.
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
    // Closing flushes the buffered line to the file; the driver's next read depends on that.
    file.close();
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 9);

    QVERIFY(QFile::remove(statePath()));
    // With the file gone the value is neither the 9 from the file nor the 5 written earlier, but
    // the 20 of power-on.
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 20);
}

void TestSimulatedDriver::readerBesideTheWriterAlwaysFindsAWholeFile()
{
    SimulatedDriver writer(statePath());
    QCOMPARE(writeValue(writer, MasterVolumeControl, 0, 0), 0); // from here on there is a file

    // Reads the file as fast as it can until it is told to stop; keeps the first
    // content that is not a whole file.
    std::atomic<int> reads = 0;
    // Null means that nothing broken has been seen. It has no lock: the reader alone touches it
    // until join, and the test looks at it only afterwards. Like the counter, it is declared
    // before the thread so that it outlives it, even when a failed check leaves the function early
    // and the thread's destructor stops and joins it.
    QByteArray broken;
    std::jthread reader([this, &reads, &broken](const std::stop_token &stop) {
        while (!stop.stop_requested()) {
            QFile file(statePath());
            const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
            // An empty file is kept as "(empty)", because an empty array could still be null and
            // pass for no finding.
            if (broken.isNull() && !isWholeStateFile(content))
                broken = content.isEmpty() ? QByteArray("(empty)") : content;
            ++reads;
        }
    });
    // Waits until the reader is really running; otherwise all the writes could be over before its
    // first read.
    QTRY_VERIFY(reads > 0);

    // Every value of every control in turn, as a panel's slider steps would.
    constexpr int Writes = 2000;
    int failedWrites = 0;
    for (int step = 0; step < Writes; ++step) {
        const ControlValue &target = PowerOn[std::size_t(step) % std::size(PowerOn)];
        // Step 5 writes 1 to entry 5 of PowerOn. Failures are counted and compared after the join,
        // so the loop always runs to its end.
        failedWrites += writeValue(writer, target.name, target.index, step % 4) != 0;
    }
    reader.request_stop();
    reader.join();

    QCOMPARE(failedWrites, 0);
    QVERIFY2(broken.isNull(), broken.constData());
    // Nothing but the state file and the lock that orders the writers.
    const QDir folder(QFileInfo(statePath()).absolutePath());
    // Hidden and system entries are listed too, so that a temporary file left behind by any of the
    // writes would show up here.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("simulated-card"), QStringLiteral("simulated-card.lock")}));
}

// Name and index say which value is read to prove that the line had no effect. Where the line
// itself points at no value of the card, as with the unknown name or an index out of range, it is
// a value that a careless reading might have changed.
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
    // 99999999999 is beyond the 2147483647 that a 32-bit value can hold.
    QTest::newRow("value too wide") << QByteArray("Aux Playback Volume\t0\t99999999999") << QByteArray(AuxVolumeControl) << 0;
}

void TestSimulatedDriver::malformedLineIsIgnored()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, index);

    // The malformed line stands between two good ones: 42 shows that the line before it still
    // counts, 7 that reading goes on after it.
    writeStateFile("Wave Playback Volume\t1\t42\n" + line + "\nCD Playback Volume\t0\t7\n");
    SimulatedDriver driver(statePath());
    QCOMPARE(readValue(driver, WaveVolumeControl, 1), 42);
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 7);
    // Each row's name and index must be an entry of PowerOn, as its value is what the read is
    // compared with.
    const auto powerOn = std::find_if(std::begin(PowerOn), std::end(PowerOn), [&](const ControlValue &value) {
        return name == value.name && value.index == index;
    });
    QCOMPARE(readValue(driver, name.constData(), index), powerOn->value);
}

// Values from the file are neither clamped nor refused: the 2 and the -7 come back unchanged.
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
    // The write reports the failed save, but the driver keeps the 9 in memory and goes on reading
    // it while there is no file to read from.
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
    // The variable belongs to the whole process, so it is put back before the first check, which
    // could leave the function early.
    qputenv("XDG_RUNTIME_DIR", isolatedRuntime);

    if (inRuntimeFolder) {
        QCOMPARE(path, runtime + QStringLiteral("/tarvendoquil/simulated-card"));
    } else {
        // A folder of this user's own under the temporary directory.
        QVERIFY2(path.startsWith(QDir::tempPath() + QLatin1Char('/')), qPrintable(path));
        // The user's number in the path keeps users who share the temporary directory apart.
        QVERIFY2(path.contains(QString::number(::getuid())), qPrintable(path));
        QVERIFY(path.endsWith(QStringLiteral("/simulated-card")));
    }
}
