// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "state/SettingsRecord.h"
#include "state/SettingsTransfer.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/RecordingDriver.h"

#include <QObject>
#include <QTest>

#include <cstring>

// Checks the transfer of a mixer settings record to and from the card, against a recording driver
// in place of a real one. Each test installs that driver, sets card values or failures in it,
// calls ReadSettingsFromMixer or WriteSettingsToMixer, and then compares the driver's call log,
// its stored values and the record. The expected sequence of controls is one table, TransferOrder,
// which the read and write tests share, so a change to the order of transfer has to be made there
// too. The last test needs no driver: it looks at the bytes of the record itself.
class TransferTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void readVisitsTwentyFieldsInTransferOrder();
    void writeSendsTheRecordAsItStands();
    void writeAfterReadWritesBackWhatWasRead();
    void readTellsTheFieldsItCouldNotRead();
    void writeTellsWhetherTheCardKeptEverything_data();
    void writeTellsWhetherTheCardKeptEverything();
    void fieldAccessCopiesLittleEndianBytes();
};

namespace
{
// One step of a pass over the card. Its position in TransferOrder is also its place in the log:
// step i makes calls 2i and 2i + 1.
struct Transfer {
    const char *control;
    std::int32_t index;
};

// The 20 card-backed fields in the order the card is read and written.
const Transfer TransferOrder[] = {
    {MasterVolumeControl, LeftIndex}, {MasterVolumeControl, RightIndex}, {MasterSwitchControl, LeftIndex},
    {MasterSwitchControl, RightIndex}, {CDVolumeControl, LeftIndex}, {CDVolumeControl, RightIndex},
    {CDSwitchControl, LeftIndex}, {CDSwitchControl, RightIndex}, {AuxVolumeControl, LeftIndex},
    {AuxVolumeControl, RightIndex}, {AuxSwitchControl, LeftIndex}, {AuxSwitchControl, RightIndex},
    {WaveVolumeControl, LeftIndex}, {WaveVolumeControl, RightIndex}, {WaveCenterVolumeControl, MonoIndex},
    {WaveSurroundVolumeControl, LeftIndex}, {WaveSurroundVolumeControl, RightIndex}, {WaveLFEVolumeControl, MonoIndex},
    {Depth3DControl, MonoIndex}, {Switch3DControl, MonoIndex},
};

}

void TransferTest::readVisitsTwentyFieldsInTransferOrder()
{
    RecordingDriver &driver = installRecordingDriver();
    driver.valueOf(MasterVolumeControl, LeftIndex) = 7;
    // 40000 does not fit a signed 16-bit level, so the record receives 40000 - 65536 = -25536,
    // which is checked below.
    driver.valueOf(MasterVolumeControl, RightIndex) = 40000; // low 16 bits, signed
    driver.valueOf(MasterSwitchControl, RightIndex) = 1;
    driver.valueOf(WaveLFEVolumeControl, MonoIndex) = 150;
    driver.valueOf(Switch3DControl, MonoIndex) = 1;

    TMixerSettings settings{};
    settings.MasterB = 1; // link flags are not the card's
    settings.WRearB = 2;
    ReadSettingsFromMixer(settings);

    // Each field takes one lookup and one read, 40 calls for 20 fields; a control with two values
    // is looked up again for the second.
    QCOMPARE(driver.calls.size(), std::size(TransferOrder) * 2);
    for (std::size_t i = 0; i < std::size(TransferOrder); ++i) {
        const DriverCall &find = driver.calls[2 * i];
        const DriverCall &get = driver.calls[2 * i + 1];
        QCOMPARE(find.operation, DriverCall::FindControl);
        QCOMPARE(find.name, std::string(TransferOrder[i].control));
        QCOMPARE(get.operation, DriverCall::GetValue);
        QCOMPARE(get.id, driver.ids.at(TransferOrder[i].control));
        QCOMPARE(get.index, TransferOrder[i].index);
    }
    QCOMPARE(int(settings.MasterL), 7);
    QCOMPARE(int(settings.MasterR), -25536);
    QCOMPARE(int(settings.MasterSwitchL), 0);
    QCOMPARE(int(settings.MasterSwitchR), 1);
    QCOMPARE(int(settings.WLFE), 150);
    QCOMPARE(int(settings.Enable3D), 1);
    QCOMPARE(int(settings.MasterB), 1);
    QCOMPARE(int(settings.WRearB), 2);
}

void TransferTest::writeSendsTheRecordAsItStands()
{
    RecordingDriver &driver = installRecordingDriver();
    TMixerSettings settings{};
    settings.MasterL = -1;
    settings.MasterSwitchL = 2; // any non-zero byte is on
    // A link flag has no entry in TransferOrder, so setting it must not add a write to the 20
    // expected.
    settings.CDB = 1;
    settings.WFrontL = 150;
    settings.EffectDepth = 3;
    settings.Enable3D = 0;
    const TMixerSettings before = settings;
    WriteSettingsToMixer(settings);

    const std::vector<DriverCall> writes = driver.writes();
    QCOMPARE(writes.size(), std::size(TransferOrder));
    // A lookup and a write for each field fill the whole log, which leaves no room for a separate
    // read afterwards.
    QCOMPARE(driver.calls.size(), 2 * std::size(TransferOrder));
    for (std::size_t i = 0; i < writes.size(); ++i) {
        QCOMPARE(driver.calls[2 * i].name, std::string(TransferOrder[i].control));
        QCOMPARE(writes[i].id, driver.ids.at(TransferOrder[i].control));
        QCOMPARE(writes[i].index, TransferOrder[i].index);
    }
    QCOMPARE(writes[0].value, -1);
    // The switch byte 2 reaches the card as 1, while levels such as -1 and 150 go out without
    // clamping.
    QCOMPARE(writes[2].value, 1);
    QCOMPARE(writes[12].value, 150);
    QCOMPARE(writes[18].value, 3);
    QCOMPARE(writes[19].value, 0);
    // The record must come through unchanged: the switch byte stays 2 although 1 was sent.
    QCOMPARE(std::memcmp(&settings, &before, sizeof settings), 0);
}

void TransferTest::writeAfterReadWritesBackWhatWasRead()
{
    RecordingDriver &driver = installRecordingDriver();
    std::int32_t value = 3;
    for (const Transfer &transfer : TransferOrder) {
        // Switches get only 0 or 1, because a write turns any other non-zero value into 1 and the
        // card would then differ from cardBefore. Levels get distinct numbers, so that two
        // mixed-up fields show.
        const bool isSwitch = std::strstr(transfer.control, "Switch") != nullptr;
        driver.valueOf(transfer.control, transfer.index) = isSwitch ? value % 2 : value;
        ++value;
    }
    const auto cardBefore = driver.values;

    TMixerSettings settings{};
    ReadSettingsFromMixer(settings);
    driver.calls.clear();
    WriteSettingsToMixer(settings);

    QCOMPARE(driver.writes().size(), std::size(TransferOrder));
    QCOMPARE(driver.values, cardBefore);
}

void TransferTest::readTellsTheFieldsItCouldNotRead()
{
    RecordingDriver &driver = installRecordingDriver();
    // Failures are keyed by control id, not by value index, so this one entry fails both the left
    // and the right field.
    driver.failedReads[driver.ids.at(AuxVolumeControl)] = -5;
    driver.failedReads[driver.ids.at(Depth3DControl)] = -16;
    driver.valueOf(CDVolumeControl, LeftIndex) = 9;
    TMixerSettings settings{};
    settings.EffectDepth = 2;

    FieldSet expected;
    for (const Field field : {Field::AUXL, Field::AUXR, Field::EffectDepth})
        expected.set(std::size_t(field));
    // The sets must match exactly: a failed field left out, or a good one such as CDL included,
    // fails the test.
    QCOMPARE(ReadSettingsFromMixer(settings), expected);
    QCOMPARE(int(settings.EffectDepth), 2); // as it was, not the error code
    QCOMPARE(int(settings.CDL), 9);
}

void TransferTest::writeTellsWhetherTheCardKeptEverything_data()
{
    QTest::addColumn<bool>("refused"); // else taken but not kept
    QTest::addColumn<bool>("kept");
    QTest::newRow("every value kept") << false << true;
    QTest::newRow("a write refused") << true << false;
    QTest::newRow("a write taken but not kept") << false << false;
}

void TransferTest::writeTellsWhetherTheCardKeptEverything()
{
    QFETCH(bool, refused);
    QFETCH(bool, kept);
    RecordingDriver &driver = installRecordingDriver();
    // Steps 6 and 7 use this control, so the trouble comes early in the pass, with twelve fields
    // still to go.
    const std::int32_t id = driver.ids.at(CDSwitchControl);
    if (refused)
        driver.refusedWrites[id] = -16;
    else if (!kept)
        driver.unkeptWrites[id] = -5;
    TMixerSettings settings{};
    settings.WLFE = 40;
    QCOMPARE(WriteSettingsToMixer(settings), kept);
    // Every field is written all the same, in order.
    QCOMPARE(driver.writes().size(), std::size(TransferOrder));
    // This field is step 17, after the troubled switch, so its value arriving shows that the pass
    // went on.
    QCOMPARE(driver.valueOf(WaveLFEVolumeControl, MonoIndex), 40);
}

void TransferTest::fieldAccessCopiesLittleEndianBytes()
{
    TMixerSettings settings{};
    setLevel(settings, Field::CDL, -2); // offset 7: misaligned
    setFlag(settings, Field::Enable3D, true);
    const auto *bytes = reinterpret_cast<const unsigned char *>(&settings);
    // -2 is 0xFFFE in 16 bits, so the low byte 0xFE comes first.
    QCOMPARE(bytes[7], 0xFE);
    QCOMPARE(bytes[8], 0xFF);
    QCOMPARE(bytes[37], 1);
    QCOMPARE(levelOf(settings, Field::CDL), -2);
    // Set directly, since setFlag takes a bool and could not store 2; flagOf must still read it as
    // on.
    settings.AUXB = 2;
    QVERIFY(flagOf(settings, Field::AUXB));
}

// The class is declared in a source file, so its generated meta-object code has to be included
// here, after the class.
QTEST_MAIN(TransferTest)

#include "TransferTest.moc"
