// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/RecordingDriver.h"

#include <QObject>
#include <QTest>

#include <cerrno>
#include <cstdint>
#include <cstdio>

// Checks what the mixer access procedures ask of a driver and how they turn its answers into
// results. Before each test, init installs a recording driver. The test sets its identifiers,
// values or failures, calls a procedure, and compares the recorded calls with a list built by the
// helpers lookup, read and write. A read that must end the program cannot run in the test process,
// so the constructor names two child bodies, and the test compares the exit status, stdout and
// stderr of such a child.
class RecordingDriver;

// The four mixer procedures against the recording driver: which driver calls
// they make, with which arguments, and what they make of the answers.
class MixerAccessTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    MixerAccessTest();

private Q_SLOTS:
    void init();
    void cleanup();

    void accessMakesOneLookupAndOneCall_data();
    void accessMakesOneLookupAndOneCall();
    void twoAccessesMakeFourCalls();
    void checkedAccessesTellWhatTheDriverTook_data();
    void checkedAccessesTellWhatTheDriverTook();
    void aWriteTakenButNotKeptIsNoRefusal();
    void aSwitchReadThatFailsIsNoValue_data();
    void aSwitchReadThatFailsIsNoValue();
    void longNameIsCutAtTheDriversLimit();
    void switchReadingNeitherOffNorOnEndsTheProgram_data();
    void switchReadingNeitherOffNorOnEndsTheProgram();

private:
    // Set by init and cleared by cleanup, so it is only valid inside a test. This class does not
    // delete it.
    RecordingDriver *m_driver = nullptr;
};

// Lets a DriverCall travel through a test data column, which stores its cells as QVariant, and
// come out again with QFETCH.
Q_DECLARE_METATYPE(DriverCall)

namespace
{
// Names the procedure that a data row calls; the switch in accessMakesOneLookupAndOneCall turns it
// into the call itself.
enum class Access { GetSwitch, SetSwitch, GetVolume, SetVolume };

// The record expected of a name lookup. Identifier, value and index stay 0, since a lookup is
// given only the card and the name.
DriverCall lookup(const char *name)
{
    return {DriverCall::FindControl, CardNumber, name, 0, 0, 0};
}

// The record expected of a read. The name is empty because a read goes by identifier, and the
// value is 0 because the answer is no part of the call.
DriverCall read(std::int32_t id, std::int32_t index)
{
    return {DriverCall::GetValue, CardNumber, {}, id, 0, index};
}

// The record expected of a write. Value comes before index here, as in DriverCall; both are 32-bit
// integers, so swapped arguments would compile without a word.
DriverCall write(std::int32_t id, std::int32_t value, std::int32_t index)
{
    return {DriverCall::SetValue, CardNumber, {}, id, value, index};
}
}

MixerAccessTest::MixerAccessTest()
{
    // A child is a process of its own: nothing that a test set on m_driver reaches it. Each body
    // therefore installs a driver again and takes the case from its arguments, which arrive as
    // text.
    runChildWhenAsked({{"readTheRightMasterSwitch", [](const QStringList &arguments) {
                            RecordingDriver &driver = installRecordingDriver();
                            driver.valueOf(MasterSwitchControl, RightIndex) = arguments.value(0).toInt();
                            driver.trace = stdout;
                            MixerGetSwitch(MasterSwitchControl, RightIndex);
                            // Reached only if the read returns. The parent compares the whole
                            // output, so this word in it makes the test fail.
                            std::puts("resumed");
                            DriverVersion();
                        }},
                       // Whether the card lacks the CD switch ("missing") or fails its reads with the error given.
                       {"readAFailingCDSwitch", [](const QStringList &arguments) {
                            RecordingDriver &driver = installRecordingDriver();
                            const bool missing = arguments.value(0) == QLatin1StringView("missing");
                            if (missing)
                                driver.ids.erase(CDSwitchControl);
                            // Failures are kept by identifier, not by name. A control erased from
                            // ids is looked up as unknownId, so the failure must be set there;
                            // ids.at would find no entry for it any more.
                            driver.failedReads[missing ? driver.unknownId : driver.ids.at(CDSwitchControl)] = arguments.value(1).toInt();
                            driver.trace = stdout;
                            MixerGetSwitch(CDSwitchControl, RightIndex);
                            std::puts("resumed");
                        }}});
}

void MixerAccessTest::init()
{
    m_driver = &installRecordingDriver();
}

// Runs after every data row, a failed one too, so that no test starts with the driver of the one
// before.
void MixerAccessTest::cleanup()
{
    installDriver(nullptr);
    m_driver = nullptr;
}

void MixerAccessTest::accessMakesOneLookupAndOneCall_data()
{
    QTest::addColumn<Access>("access");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("lookupResult");
    QTest::addColumn<std::int32_t>("index");
    // For reads the driver's answer, for writes the argument.
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<std::int32_t>("result");
    QTest::addColumn<DriverCall>("call");

    // Streams the cells in the order of the columns above. The types must match the columns as
    // well, which is why the name becomes a QByteArray; a result given as false or true arrives as
    // 0 or 1.
    const auto row = [](const char *tag, Access access, const char *name, std::int32_t lookupResult, std::int32_t index,
                        std::int32_t value, std::int32_t result, const DriverCall &call) {
        QTest::newRow(tag) << access << QByteArray(name) << lookupResult << index << value << result << call;
    };
    row("switch off", Access::GetSwitch, MasterSwitchControl, 1, LeftIndex, 0, false, read(1, LeftIndex));
    row("switch on", Access::GetSwitch, CDSwitchControl, 3, RightIndex, 1, true, read(3, RightIndex));
    // Only the low 16 bits of the answer count: 65537 is 0x10001, whose low half is 1, so the
    // switch is on.
    row("switch 65537 is on", Access::GetSwitch, AuxSwitchControl, 5, LeftIndex, 65537, true, read(5, LeftIndex));
    // 65536 is 0x10000 with a low half of 0, so this answer means off although it is not zero.
    row("switch 65536 is off", Access::GetSwitch, Switch3DControl, 11, MonoIndex, 65536, false, read(11, MonoIndex));
    row("volume", Access::GetVolume, MasterVolumeControl, 2, RightIndex, 17, 17, read(2, RightIndex));
    // The low half is read as a signed 16-bit number: 40000 - 65536 = -25536.
    row("volume 40000", Access::GetVolume, CDVolumeControl, 4, LeftIndex, 40000, -25536, read(4, LeftIndex));
    row("volume 65535", Access::GetVolume, WaveVolumeControl, 7, RightIndex, 65535, -1, read(7, RightIndex));
    // The same cut from below: -70000 + 65536 = -4464.
    row("volume -70000", Access::GetVolume, Depth3DControl, 12, MonoIndex, -70000, -4464, read(12, MonoIndex));
    // For reads the identifier is narrowed too: the low half of 0x0001FFFF is 0xFFFF, which is -1
    // as a signed number, and the driver must be asked for -1.
    row("read id 0x0001FFFF as -1", Access::GetVolume, WaveCenterVolumeControl, 0x0001FFFF, MonoIndex, 9, 9, read(-1, MonoIndex));
    row("read id 0x00030005 as 5", Access::GetSwitch, MasterSwitchControl, 0x00030005, RightIndex, 1, true, read(5, RightIndex));
    // An unknown name does not stop the access: the negative identifier from the lookup is passed
    // on to the driver as it is.
    row("read id -2 of unknown name", Access::GetVolume, "Bass Playback Volume", -2, LeftIndex, 3, 3, read(-2, LeftIndex));
    // Writes differ from reads here: the identifier keeps all its 32 bits, so 0x0001FFFF must
    // arrive uncut.
    row("write id with all bits", Access::SetVolume, WaveLFEVolumeControl, 0x0001FFFF, MonoIndex, 50, 0, write(0x0001FFFF, 50, MonoIndex));
    row("write -1 with all bits", Access::SetVolume, AuxVolumeControl, 6, RightIndex, -1, 0, write(6, -1, RightIndex));
    // The value of a write is not narrowed either; the same 40000 that reads back as -25536 goes
    // out as 40000.
    row("write 40000 unchanged", Access::SetVolume, WaveSurroundVolumeControl, 9, LeftIndex, 40000, 0, write(9, 40000, LeftIndex));
    row("write to unknown name", Access::SetVolume, "Bass Playback Volume", -2, LeftIndex, 8, 0, write(-2, 8, LeftIndex));
    row("switch byte 0 writes off", Access::SetSwitch, MasterSwitchControl, 1, RightIndex, 0, 0, write(1, SwitchOffValue, RightIndex));
    row("switch byte 1 writes on", Access::SetSwitch, CDSwitchControl, 3, LeftIndex, 1, 0, write(3, SwitchOnValue, LeftIndex));
    // Any byte but 0 means on, and the driver gets SwitchOnValue rather than the byte. The rows
    // with 2, 0x80 and 0xFF would catch a byte passed on unchanged or tested by one bit only.
    row("switch byte 2 writes on", Access::SetSwitch, AuxSwitchControl, 5, RightIndex, 2, 0, write(5, SwitchOnValue, RightIndex));
    row("switch byte 0x80 writes on", Access::SetSwitch, Switch3DControl, 11, MonoIndex, 0x80, 0, write(11, SwitchOnValue, MonoIndex));
    row("switch byte 0xFF writes on", Access::SetSwitch, Switch3DControl, 0x0001FFFF, MonoIndex, 0xFF, 0,
        write(0x0001FFFF, SwitchOnValue, MonoIndex));
}

void MixerAccessTest::accessMakesOneLookupAndOneCall()
{
    QFETCH(Access, access);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, lookupResult);
    QFETCH(std::int32_t, index);
    QFETCH(std::int32_t, value);
    QFETCH(std::int32_t, result);
    QFETCH(DriverCall, call);

    // A name the driver knows gets the identifier of the row; for any other name the row sets what
    // an unknown name is answered with.
    if (m_driver->ids.count(name.toStdString()))
        m_driver->ids[name.toStdString()] = lookupResult;
    else
        m_driver->unknownId = lookupResult;
    // Served only at the identifier and index that the read should use.
    if (call.operation == DriverCall::GetValue)
        m_driver->values[{call.id, call.index}] = value;

    switch (access) {
    case Access::GetSwitch:
        QCOMPARE(MixerGetSwitch(name.constData(), index), result != 0);
        break;
    case Access::GetVolume:
        QCOMPARE(MixerGetVolume(name.constData(), index), std::int16_t(result));
        break;
    case Access::SetSwitch:
        // The byte itself, as the record holds it: the procedure decides what it means.
        MixerSetSwitch(name.constData(), index, static_cast<std::uint8_t>(value));
        break;
    case Access::SetVolume:
        MixerSetVolume(name.constData(), index, value);
        break;
    }
    // The whole list is compared, so an extra lookup, a second read or another order fails the row
    // as much as a wrong argument.
    const std::vector<DriverCall> expected{lookup(name.constData()), call};
    QCOMPARE(m_driver->calls, expected);
}

// Shows that an identifier is not remembered between accesses: the same control is looked up again
// for the read. The 12 comes back because the recording driver holds what was written to it.
void MixerAccessTest::twoAccessesMakeFourCalls()
{
    MixerSetVolume(CDVolumeControl, RightIndex, 12);
    QCOMPARE(MixerGetVolume(CDVolumeControl, RightIndex), std::int16_t(12));
    const std::int32_t id = m_driver->ids.at(CDVolumeControl);
    const std::vector<DriverCall> expected{lookup(CDVolumeControl), write(id, 12, RightIndex), lookup(CDVolumeControl),
                                           read(id, RightIndex)};
    QCOMPARE(m_driver->calls, expected);
}

void MixerAccessTest::checkedAccessesTellWhatTheDriverTook_data()
{
    QTest::addColumn<std::int32_t>("driverValue"); // read, or the write's result
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("level"); // what a taken read gives
    QTest::newRow("0") << 0 << true << 0;
    QTest::newRow("31") << 31 << true << 31;
    QTest::newRow("40000 keeps its low half") << 40000 << true << -25536;
    // A negative answer is not a failure by itself. The driver reports this read as taken, so -3
    // has to come out as the level -3.
    QTest::newRow("-3 read as a level") << -3 << true << -3;
    // In the rows that are not taken, the level is a filler that the test does not compare.
    QTest::newRow("-EIO") << -EIO << false << 0;
    QTest::newRow("-EPERM") << -EPERM << false << 0;
    QTest::newRow("-ENOENT") << -ENOENT << false << 0;
}

// Runs one row through a checked read and two checked writes. The same number serves as the value
// read, as the error of the read, or as the error of the writes.
void MixerAccessTest::checkedAccessesTellWhatTheDriverTook()
{
    QFETCH(std::int32_t, driverValue);
    QFETCH(bool, taken);
    QFETCH(int, level);
    const std::int32_t id = m_driver->ids.at(CDVolumeControl);
    // A failure is the driver's to tell; its result alone does not say it.
    if (taken)
        m_driver->valueOf(CDVolumeControl, LeftIndex) = driverValue;
    else
        m_driver->failedReads[id] = driverValue;
    const std::optional<std::int16_t> level16 = MixerReadVolume(CDVolumeControl, LeftIndex);
    QCOMPARE(level16.has_value(), taken);
    // An empty optional must not be dereferenced, so the level is compared only where a value is
    // due.
    if (taken)
        QCOMPARE(int(*level16), level);

    if (!taken)
        m_driver->refusedWrites[id] = driverValue;
    const WriteOutcome outcome = taken ? WriteOutcome::Kept : WriteOutcome::Refused;
    QCOMPARE(MixerWriteVolume(CDVolumeControl, RightIndex, 7), outcome);
    // A volume control serves for the switch write too, because the procedure goes by the name it
    // is given. The byte 1 has to reach the driver as SwitchOnValue.
    QCOMPARE(MixerWriteSwitch(CDVolumeControl, RightIndex, 1), outcome);
    const std::vector<DriverCall> expected{lookup(CDVolumeControl), read(id, LeftIndex), lookup(CDVolumeControl), write(id, 7, RightIndex),
                                           lookup(CDVolumeControl), write(id, SwitchOnValue, RightIndex)};
    QCOMPARE(m_driver->calls, expected);
}

void MixerAccessTest::aWriteTakenButNotKeptIsNoRefusal()
{
    const std::int32_t id = m_driver->ids.at(WaveVolumeControl);
    // The driver takes this write but answers with an error. That has to give NotKept rather than
    // Refused, and the value 40 stands in the driver all the same.
    m_driver->unkeptWrites[id] = -EIO;
    QCOMPARE(MixerWriteVolume(WaveVolumeControl, LeftIndex, 40), WriteOutcome::NotKept);
    QCOMPARE(m_driver->valueOf(WaveVolumeControl, LeftIndex), 40);
    // The error is tied to one identifier, so a write to another control still counts as kept.
    QCOMPARE(MixerWriteVolume(CDVolumeControl, LeftIndex, 4), WriteOutcome::Kept);
}

void MixerAccessTest::aSwitchReadThatFailsIsNoValue_data()
{
    QTest::addColumn<bool>("missing"); // the card has no such control, rather than a failing one
    QTest::addColumn<std::int32_t>("error");
    QTest::addColumn<QByteArray>("line");
    const QByteArray failed = "tarvendoquil: cannot read \"CD Playback Switch\" at value index 1: ";
    const QByteArray consequence = "; the panel cannot run without it\n";
    QTest::newRow("EIO") << false << std::int32_t(-EIO) << failed + "Input/output error" + consequence;
    QTest::newRow("EBUSY") << false << std::int32_t(-EBUSY) << failed + "Device or resource busy" + consequence;
    // A missing control has a message of its own. It names neither the value index nor the error
    // text.
    QTest::newRow("a switch the card lacks") << true << std::int32_t(-ENOENT)
                                             << "tarvendoquil: \"CD Playback Switch\" is missing on the card" + consequence;
}

// While the panel runs a failed read only gives none; at the start it ends the
// program, saying that the read failed and why, not what a value would mean.
void MixerAccessTest::aSwitchReadThatFailsIsNoValue()
{
    QFETCH(bool, missing);
    QFETCH(std::int32_t, error);
    QFETCH(QByteArray, line);
    if (missing)
        m_driver->ids.erase(CDSwitchControl);
    const std::int32_t id = missing ? m_driver->unknownId : m_driver->ids.at(CDSwitchControl);
    m_driver->failedReads[id] = error;
    // A second control that can be read shows that the failure stays with its own identifier.
    m_driver->valueOf(MasterSwitchControl, LeftIndex) = SwitchOnValue;

    QCOMPARE(MixerReadSwitch(CDSwitchControl, RightIndex), std::optional<bool>());
    QCOMPARE(MixerReadSwitch(MasterSwitchControl, LeftIndex), std::optional<bool>(true));

    // The child sets up the same case again from these two arguments and then makes the read that
    // ends the program.
    const ChildResult child =
        runInChild("readAFailingCDSwitch", {missing ? QStringLiteral("missing") : QStringLiteral("failing"), QString::number(error)});
    QVERIFY(child.exited);
    QCOMPARE(child.status, 1);
    // The trace ends with the failed read at index 1, the right side. Even a missing control is
    // read, under the identifier for unknown names; the parent takes that number from its own
    // driver.
    QCOMPARE(child.out, "find(0, \"CD Playback Switch\")\nget(0, " + QByteArray::number(id) + ", 1)\n");
    QCOMPARE(child.err, line);
}

void MixerAccessTest::longNameIsCutAtTheDriversLimit()
{
    // 40 characters more than the limit, so a name passed on uncut would differ from the expected
    // one in length.
    const QByteArray name(MaxControlNameLength + 40, 'x');
    MixerGetVolume(name.constData(), LeftIndex);
    QCOMPARE(m_driver->calls.at(0).name, std::string(MaxControlNameLength, 'x'));
}

void MixerAccessTest::switchReadingNeitherOffNorOnEndsTheProgram_data()
{
    QTest::addColumn<std::int32_t>("driverValue");
    QTest::addColumn<int>("shownValue");
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("-1") << -1 << -1;
    // The value is narrowed before it is judged, and the message shows the narrowed one: 65538 -
    // 65536 = 2.
    QTest::newRow("65538 is 2") << 65538 << 2;
    // 32768 is the first number past the signed 16-bit range: 32768 - 65536 = -32768.
    QTest::newRow("32768 is -32768") << 32768 << -32768;
    // ENOENT is 2 on Linux. Here -2 is a value that the driver read, not a failed read, so it is
    // reported as a switch that is neither off nor on.
    QTest::newRow("-ENOENT") << -2 << -2;
}

void MixerAccessTest::switchReadingNeitherOffNorOnEndsTheProgram()
{
    QFETCH(std::int32_t, driverValue);
    QFETCH(int, shownValue);
    const ChildResult child = runInChild("readTheRightMasterSwitch", {QString::number(driverValue)});
    QVERIFY(child.exited);
    QCOMPARE(child.status, 1);
    // The lookup and the read, and nothing after them.
    QCOMPARE(child.out, QByteArray("find(0, \"Master Playback Switch\")\nget(0, 1, 1)\n"));
    QCOMPARE(child.err,
             QByteArray("tarvendoquil: \"Master Playback Switch\" reads " + QByteArray::number(shownValue)
                        + " at value index 1, neither off nor on; this panel needs a Creative SB Live! 5.1\n"));
}

// The macro calls initMain, then makes the application object, and only then the test object. The
// child bodies started in the constructor therefore have an application object to work with.
QTEST_GUILESS_MAIN(MixerAccessTest)

#include "MixerAccessTest.moc"
