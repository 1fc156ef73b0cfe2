// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QTest>

#include <cerrno>

// Moves sliders and clicks link boxes on a real panel over a recording driver, and checks that the
// sliders, the edits, the record in form.PP and the writes to the card agree. Each test builds its
// own PanelFixture, brings the pair to its start, empties panel.driver.calls and only then acts,
// so that the writes made while setting up are not counted. The order of the writes matters in the
// comparisons: the side that was moved comes before its partner, and ticking a link box writes
// left before right. Refusals are set in the driver by control, so they hit both sides of a pair.
class StereoStripTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void linkedMoveWritesOwnSideThenPartner_data();
    void linkedMoveWritesOwnSideThenPartner();
    void partnerDoesNotFollowARefusedValue();
    void refusedWriteOnALinkedPairThatDiffersShowsTheCard_data();
    void refusedWriteOnALinkedPairThatDiffersShowsTheCard();
    void tickingSetsTheMean_data();
    void tickingSetsTheMean();
    void untickingOnlyClearsTheFlag();
    void endOfDragWritesTheSameValueOnce();
};

using Writes = std::vector<DriverCall>;

void StereoStripTest::linkedMoveWritesOwnSideThenPartner_data()
{
    QTest::addColumn<bool>("moveRight");
    QTest::newRow("left moves") << false;
    QTest::newRow("right moves") << true;
}

// Both sides stand at 10 before the link box is clicked, so their mean is 10 too and ticking moves
// nothing. The step to 11 is then the only change, and each side must be written exactly once,
// with no echo from the partner back to the side that moved.
void StereoStripTest::linkedMoveWritesOwnSideThenPartner()
{
    QFETCH(bool, moveRight);
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarMasterL->setValue(10);
    form.TrackBarMasterR->setValue(10);
    form.CheckBoxMasterB->click();
    panel.driver.calls.clear();

    (moveRight ? form.TrackBarMasterR : form.TrackBarMasterL)->setValue(11);

    QCOMPARE(form.EditMasterL->text(), "11");
    QCOMPARE(form.EditMasterR->text(), "11");
    QCOMPARE(int(form.PP.MasterL), 11);
    QCOMPARE(int(form.PP.MasterR), 11);
    const DriverCall left = panel.write(MasterVolumeControl, 11, LeftIndex);
    const DriverCall right = panel.write(MasterVolumeControl, 11, RightIndex);
    QCOMPARE(panel.driver.writes(), moveRight ? (Writes{right, left}) : (Writes{left, right}));
    QCOMPARE(panel.driver.calls.size(), 4u); // a lookup before each write, nothing else
}

// A linked slider passes on its value only once the card has taken it. Here the left side tries
// 14, is refused and returns to the 10 read back from the card, and that return must cause neither
// a write nor a move of the right side.
void StereoStripTest::partnerDoesNotFollowARefusedValue()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarMasterL->setValue(10);
    form.TrackBarMasterR->setValue(10);
    form.CheckBoxMasterB->click();
    // Set only after the setup, because the card must first accept the 10 on both sides that it
    // reports later.
    panel.driver.refusedWrites[panel.driver.ids.at(MasterVolumeControl)] = -EPERM;
    panel.driver.calls.clear();

    form.TrackBarMasterL->setValue(14);

    // The one refused write, then one read of what the card holds; the partner stays.
    const std::int32_t id = panel.driver.ids.at(MasterVolumeControl);
    // The whole call list is compared, not just the writes, since the read back is not a write. A
    // lookup is recorded with the control's name, a read with its id and an empty name.
    const Writes expected{{DriverCall::FindControl, 0, MasterVolumeControl}, panel.write(MasterVolumeControl, 14, LeftIndex),
                          {DriverCall::FindControl, 0, MasterVolumeControl}, {DriverCall::GetValue, 0, {}, id, 0, LeftIndex}};
    QCOMPARE(panel.driver.calls, expected);
    QCOMPARE(form.TrackBarMasterL->value(), 10);
    QCOMPARE(form.EditMasterL->text(), "10");
    QCOMPARE(int(form.PP.MasterL), 10);
    QCOMPARE(form.TrackBarMasterR->value(), 10);
    QCOMPARE(int(form.PP.MasterR), 10);
    QVERIFY(!form.SettingAll);
}

void StereoStripTest::refusedWriteOnALinkedPairThatDiffersShowsTheCard_data()
{
    QTest::addColumn<bool>("moveRight"); // else the left slider moves
    QTest::addColumn<bool>("tick");      // the link box is ticked instead, with the sides at 6 and 10
    QTest::newRow("left moves") << false << false;
    QTest::newRow("right moves") << true << false;
    QTest::newRow("the link box ticked") << false << true;
}

// The card holds 6 on the left and 10 on the right, and refuses every write:
// each side goes back to what the card holds, nothing bounces between the
// sliders, and nothing more is written than the refused writes.
void StereoStripTest::refusedWriteOnALinkedPairThatDiffersShowsTheCard()
{
    QFETCH(bool, moveRight);
    QFETCH(bool, tick);
    // The values and the refusal are put into the driver by this callback, so that the window
    // already shows 6 and 10 when it is built. Moving the sliders there would not work, as every
    // write to this control is refused.
    PanelFixture panel([](RecordingDriver &driver) {
        driver.valueOf(CDVolumeControl, LeftIndex) = 6;
        driver.valueOf(CDVolumeControl, RightIndex) = 10;
        driver.refusedWrites[driver.ids.at(CDVolumeControl)] = -EPERM;
    });
    TFormVolume &form = *panel.form;
    QCOMPARE(form.TrackBarCDL->value(), 6);
    QCOMPARE(form.TrackBarCDR->value(), 10);
    // Clicking the link box would set both sides to the mean, so the flag is put into the record
    // and shown instead, which leaves 6 and 10 as they are.
    if (!tick) {
        // Linked as a Load leaves it: the flag set, the sides apart.
        form.PP.CDB = 1;
        form.ShowSettings();
        QVERIFY(form.CheckBoxCDB->isChecked());
    }
    panel.driver.calls.clear();

    if (tick)
        form.CheckBoxCDB->click();
    else
        (moveRight ? form.TrackBarCDR : form.TrackBarCDL)->setValue(8);

    // Taking one slider back from 8 to its own value must not pull the other along: 6 and 10 have
    // to survive although the pair is linked.
    QCOMPARE(form.TrackBarCDL->value(), 6);
    QCOMPARE(form.TrackBarCDR->value(), 10);
    QCOMPARE(form.EditCDL->text(), "6");
    QCOMPARE(form.EditCDR->text(), "10");
    QCOMPARE(int(form.PP.CDL), 6);
    QCOMPARE(int(form.PP.CDR), 10);
    // The refusal undoes the levels but not the link, which stays set in the row that ticks the
    // box as well.
    QVERIFY(form.PP.CDB);
    QVERIFY(!form.SettingAll);
    // Ticking sets both sides to the mean, 8, each refused once; a move is one refused write.
    const DriverCall left = panel.write(CDVolumeControl, 8, LeftIndex);
    const DriverCall right = panel.write(CDVolumeControl, 8, RightIndex);
    QCOMPARE(panel.driver.writes(), tick ? (Writes{left, right}) : moveRight ? Writes{right} : Writes{left});
}

// The mean is rounded down: 10 and 21 give 31, halved to 15. A side is written only if the mean
// differs from where it stands, so 40/41 writes the right side alone and 41/40 the left alone,
// while an equal pair writes nothing.
void StereoStripTest::tickingSetsTheMean_data()
{
    QTest::addColumn<int>("strip"); // index into the table below
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("mean");
    QTest::addColumn<bool>("writesLeft");
    QTest::addColumn<bool>("writesRight");
    QTest::newRow("CD 10/21") << 1 << 10 << 21 << 15 << true << true;
    QTest::newRow("front 40/41") << 3 << 40 << 41 << 40 << false << true;
    QTest::newRow("front 41/40") << 3 << 41 << 40 << 40 << true << false;
    QTest::newRow("rear equal") << 4 << 33 << 33 << 33 << false << false;
    QTest::newRow("AUX 0/31") << 2 << 0 << 31 << 15 << true << true;
    QTest::newRow("Master 31/0") << 0 << 31 << 0 << 15 << true << true;
}

void StereoStripTest::tickingSetsTheMean()
{
    QFETCH(int, strip);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, mean);
    QFETCH(bool, writesLeft);
    QFETCH(bool, writesRight);
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    // Gathers what one pair consists of, so that the same checks run on all five. The pointers
    // belong to the form and hold only while the panel lives; flag is a member pointer that picks
    // the pair's link field out of the record.
    struct Strip {
        TTrackBar *left, *right;
        QLineEdit *editLeft, *editRight;
        QCheckBox *link;
        const char *control;
        std::uint8_t TMixerSettings::*flag;
    };
    // The order is fixed by the strip column of the data: 0 Master, 1 CD, 2 AUX, 3 front, 4 rear.
    // A new pair goes at the end, or the rows' indices must change with it.
    const Strip strips[] = {
        {form.TrackBarMasterL, form.TrackBarMasterR, form.EditMasterL, form.EditMasterR, form.CheckBoxMasterB, MasterVolumeControl, &TMixerSettings::MasterB},
        {form.TrackBarCDL, form.TrackBarCDR, form.EditCDL, form.EditCDR, form.CheckBoxCDB, CDVolumeControl, &TMixerSettings::CDB},
        {form.TrackBarAUXL, form.TrackBarAUXR, form.EditAUXL, form.EditAUXR, form.CheckBoxAUXB, AuxVolumeControl, &TMixerSettings::AUXB},
        {form.TrackBarWFrontL, form.TrackBarWFrontR, form.EditWFrontL, form.EditWFrontR, form.CheckBoxWFrontB, WaveVolumeControl, &TMixerSettings::WFrontB},
        {form.TrackBarWRearL, form.TrackBarWRearR, form.EditWRearL, form.EditWRearR, form.CheckBoxWRearB, WaveSurroundVolumeControl, &TMixerSettings::WRearB},
    };
    const Strip &s = strips[strip];
    // The pair is still unlinked here, so each slider takes its own value without moving the
    // other.
    s.left->setValue(left);
    s.right->setValue(right);
    panel.driver.calls.clear();

    s.link->click();

    QCOMPARE(int(form.PP.*s.flag), 1);
    QCOMPARE(s.left->value(), mean);
    QCOMPARE(s.right->value(), mean);
    QCOMPARE(s.editLeft->text(), QString::number(mean));
    QCOMPARE(s.editRight->text(), QString::number(mean));
    // Built left before right, the order in which ticking has to write.
    Writes expected;
    if (writesLeft)
        expected.push_back(panel.write(s.control, mean, LeftIndex));
    if (writesRight)
        expected.push_back(panel.write(s.control, mean, RightIndex));
    QCOMPARE(panel.driver.writes(), expected);
}

// While linked, moving the right side to 9 takes the left there too. Clearing the link must then
// leave both at 9 without as much as a lookup in the driver, and later moves must stay on their
// own side.
void StereoStripTest::untickingOnlyClearsTheFlag()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarCDL->setValue(4);
    form.TrackBarCDR->setValue(4);
    form.CheckBoxCDB->click();
    form.TrackBarCDR->setValue(9);
    panel.driver.calls.clear();

    form.CheckBoxCDB->click();
    QCOMPARE(int(form.PP.CDB), 0);
    QVERIFY(panel.driver.calls.empty());

    form.TrackBarCDL->setValue(2); // no longer linked: the right side stays
    QCOMPARE(form.TrackBarCDR->value(), 9);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(CDVolumeControl, 2, LeftIndex)});
}

// The end of a drag reports a position the slider already has. It is written to the card once more
// for the side that was dragged, but the partner, already at 60, gets no second write.
void StereoStripTest::endOfDragWritesTheSameValueOnce()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarWFrontL->setValue(60);
    form.TrackBarWFrontR->setValue(60);
    form.CheckBoxWFrontB->click();
    panel.driver.calls.clear();

    // Emitted by hand because setValue(60) on a slider standing at 60 changes nothing and would
    // send no signal.
    Q_EMIT form.TrackBarWFrontL->OnChange(form.TrackBarWFrontL); // released where it stood

    QCOMPARE(panel.driver.writes(), Writes{panel.write(WaveVolumeControl, 60, LeftIndex)});
    QCOMPARE(form.TrackBarWFrontR->value(), 60);
}

QTEST_MAIN(StereoStripTest)

#include "StereoStripTest.moc"
