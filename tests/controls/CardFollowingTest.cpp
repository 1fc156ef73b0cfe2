// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QTest>

// What the window takes from the card when the card reports changed controls,
// on a recording driver whose changes are raised by hand.
class CardFollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    CardFollowingTest();

private Q_SLOTS:
    void readsOnlyTheChangedControlsAndWritesNothing();
    void levelTakesTheCardWhereTheSliderDiffers_data();
    void levelTakesTheCardWhereTheSliderDiffers();
    void switchReadingTwoEndsTheRun();
    void switchReadThatFailsLeavesTheBox();
};

// Drives the panel through a driver whose values are set by hand and whose change reports come
// from raiseChange, then compares the widgets, the record PP and the driver's log of calls. Each
// test puts its value into the driver first and raises the report afterwards, since the panel
// reads at the report. One case ends the whole process, so its body is registered here under a
// name and runInChild starts it in a run of its own. That body prints its line only if raiseChange
// returns, so an empty output shows that the run ended before.
CardFollowingTest::CardFollowingTest()
{
    runChildWhenAsked({{"followASwitchReadingTwo", [](const QStringList &) {
                            PanelFixture panel;
                            panel.driver.valueOf(AuxSwitchControl, RightIndex) = 2;
                            panel.driver.raiseChange({ControlRow::AuxSwitch});
                            std::puts("still running");
                        }}});
}

void CardFollowingTest::readsOnlyTheChangedControlsAndWritesNothing()
{
    PanelFixture panel([](RecordingDriver &driver) {
        driver.valueOf(MasterVolumeControl, LeftIndex) = 10;
        driver.valueOf(MasterVolumeControl, RightIndex) = 10;
        driver.valueOf(MasterSwitchControl, LeftIndex) = 1;
        driver.valueOf(MasterSwitchControl, RightIndex) = 1;
        driver.valueOf(CDSwitchControl, RightIndex) = 1;
    });
    TFormVolume &form = *panel.form;
    form.CheckBoxMasterB->click();
    QVERIFY(form.PP.MasterB);
    // As a Load of a byte 2 leaves it: the box checked, the card on.
    form.PP.CDSwitchR = 2;

    panel.driver.valueOf(MasterVolumeControl, LeftIndex) = 12;
    panel.driver.valueOf(MasterSwitchControl, RightIndex) = 0;
    panel.driver.valueOf(CDVolumeControl, LeftIndex) = 7; // not reported: not read
    // Drops the start-up's and the click's calls, so that the exact count below holds only what
    // the report caused.
    panel.driver.calls.clear();
    panel.driver.raiseChange({ControlRow::MasterVolume, ControlRow::MasterSwitch, ControlRow::CDSwitch});

    QCOMPARE(form.TrackBarMasterL->value(), 12);
    QCOMPARE(form.EditMasterL->text(), "12");
    QCOMPARE(int(form.PP.MasterL), 12);
    // The linked partner stays where the card has it, and so does the link.
    QCOMPARE(form.TrackBarMasterR->value(), 10);
    QCOMPARE(int(form.PP.MasterR), 10);
    QVERIFY(form.CheckBoxMasterB->isChecked() && form.PP.MasterB);
    QVERIFY(form.CheckBoxMasterL->isChecked() && !form.CheckBoxMasterR->isChecked());
    QCOMPARE(int(form.PP.MasterSwitchR), 0);
    QCOMPARE(int(form.PP.CDSwitchR), 2);
    QCOMPARE(form.TrackBarCDL->value(), 0);
    QCOMPARE(form.SettingAll, false);

    // The left slider has moved from 10 to 12 with the link on, yet neither that level nor the
    // partner's may go back to the card.
    QVERIFY(panel.driver.writes().empty());
    // Each field of the three controls read once, as the start-up reads it: a lookup, then the value.
    const std::vector<DriverCall> &calls = panel.driver.calls;
    const std::pair<const char *, std::int32_t> fields[] = {{MasterVolumeControl, LeftIndex}, {MasterVolumeControl, RightIndex},
                                                            {MasterSwitchControl, LeftIndex}, {MasterSwitchControl, RightIndex},
                                                            {CDSwitchControl, LeftIndex},     {CDSwitchControl, RightIndex}};
    // Three controls with two values each make six fields and twelve calls. Field i has its lookup
    // at 2 * i and its read at 2 * i + 1, so CD left, field 4, is calls 8 and 9. The exact size
    // also rules out a read of the unreported CD volume.
    QCOMPARE(calls.size(), 2 * std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto [name, index] = fields[i];
        QCOMPARE(calls[2 * i], (DriverCall{DriverCall::FindControl, 0, name}));
        QCOMPARE(calls[2 * i + 1], (DriverCall{DriverCall::GetValue, 0, {}, panel.driver.ids.at(name), 0, index}));
    }
}

void CardFollowingTest::levelTakesTheCardWhereTheSliderDiffers_data()
{
    QTest::addColumn<int>("before"); // WFrontL in the record, shown in its slider (0..100)
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("position");
    QTest::newRow("moved") << 40 << 55 << 55 << 55;
    QTest::newRow("moved beyond the range") << 40 << 150 << 150 << 100;
    QTest::newRow("moved below the range") << 40 << -3 << -3 << 0;
    // The card is compared with the slider, not with the record. A record of 150 shows as 100, the
    // card's 100 matches that, and the 150 stays. In the rows above the slider stands at 40, so
    // the record takes the card's 150 unclamped while the slider stops at 100.
    QTest::newRow("record beyond the range, card at the slider") << 150 << 100 << 150 << 100;
    QTest::newRow("record below the range, card at the slider") << -3 << 0 << -3 << 0;
    QTest::newRow("unchanged") << 40 << 40 << 40 << 40;
}

void CardFollowingTest::levelTakesTheCardWhereTheSliderDiffers()
{
    QFETCH(int, before);
    QFETCH(int, card);
    QFETCH(int, after);
    QFETCH(int, position);
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.PP.WFrontL = std::int16_t(before);
    // Brings the slider to the record's level before the card is compared with it. The log is not
    // cleared afterwards, so the last check covers this call too.
    form.ShowSettings();
    panel.driver.valueOf(WaveVolumeControl, LeftIndex) = card;

    panel.driver.raiseChange({ControlRow::WaveVolume});

    QCOMPARE(int(form.PP.WFrontL), after);
    QCOMPARE(form.TrackBarWFrontL->value(), position);
    QCOMPARE(form.EditWFrontL->text(), QString::number(position));
    QVERIFY(panel.driver.writes().empty());
}

void CardFollowingTest::switchReadingTwoEndsTheRun()
{
    const ChildResult child = runInChild("followASwitchReadingTwo");
    QVERIFY(child.exited);
    QCOMPARE(child.status, 1);
    QCOMPARE(child.out, QByteArray());
    // The one line has to name the control, the value and the index, and the count of line ends
    // rules out further messages.
    QVERIFY2(child.err.contains("\"Aux Playback Switch\" reads 2 at value index 1") && child.err.count('\n') == 1, child.err.constData());
}

// A switch that fails to read while the panel follows the card is a passing
// fault: its box and field stay, and the next read that works is shown.
void CardFollowingTest::switchReadThatFailsLeavesTheBox()
{
    PanelFixture panel([](RecordingDriver &driver) { driver.valueOf(CDSwitchControl, LeftIndex) = SwitchOnValue; });
    TFormVolume &form = *panel.form;
    QVERIFY(form.CheckBoxCDL->isChecked());
    const std::int32_t id = panel.driver.ids.at(CDSwitchControl);
    // The card really changes to off while its reads fail, so a box that is still checked was kept
    // and not read anew. Failures are keyed by the control's id, not by its name.
    panel.driver.valueOf(CDSwitchControl, LeftIndex) = SwitchOffValue;
    panel.driver.failedReads[id] = -5;

    panel.driver.raiseChange({ControlRow::CDSwitch});
    QVERIFY(form.CheckBoxCDL->isChecked());
    QCOMPARE(int(form.PP.CDSwitchL), 1);
    // The flag has to be down again after the failed read as well, because the handlers hold back
    // while it is set.
    QVERIFY(!form.SettingAll);

    panel.driver.failedReads.clear();
    panel.driver.raiseChange({ControlRow::CDSwitch});
    QVERIFY(!form.CheckBoxCDL->isChecked());
    QCOMPARE(int(form.PP.CDSwitchL), 0);
    QVERIFY(panel.driver.writes().empty());
}

QTEST_MAIN(CardFollowingTest)

#include "CardFollowingTest.moc"
