// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/ProgramVersion.h"
#include "mixer/MixerAccess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QTest>

#include <cstring>

// Starts the panel on a scripted driver and checks the order in which start-up reads the card,
// what the controls and the record then hold, and the text in the memo. Three tests build their
// own PanelFixture with scriptCard(), which sets the driver's values before the form reads them.
// The fourth covers a start-up that ends the process, so it runs this program again as a child:
// the constructor holds the child's body, and the test judges its exit status and output.
class StartUpTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    StartUpTest();

private Q_SLOTS:
    void readsTheCardBeforeAnythingElse();
    void showsTheCardClampedWhileTheRecordKeepsIt();
    void appendsInformationAfterTheDefinitionLines();
    void switchReadingTwoEndsBeforeTheWindow();
};

namespace
{
// The values are chosen to tell mistakes apart: left and right differ, only the right Master
// switch is on, and two volumes lie outside their sliders' ranges, -3 below 0 and 150 above 100.
void scriptCard(RecordingDriver &driver)
{
    driver.valueOf(MasterVolumeControl, LeftIndex) = 12;
    driver.valueOf(MasterVolumeControl, RightIndex) = -3;
    driver.valueOf(MasterSwitchControl, RightIndex) = 1;
    driver.valueOf(CDSwitchControl, LeftIndex) = 65537; // low 16 bits: on
    driver.valueOf(WaveVolumeControl, LeftIndex) = 150;
    driver.valueOf(WaveCenterVolumeControl, MonoIndex) = 55;
    driver.valueOf(Depth3DControl, MonoIndex) = 2;
    driver.valueOf(Switch3DControl, MonoIndex) = 1;
    driver.cardCountResult = 1;
    TCardInfo info{};
    // The card's remaining texts stay empty, which the memo test expects to see as bare labels.
    info.CardType = 5;
    std::strcpy(info.Id, "Live");
    driver.cards[0] = info;
}

QStringList memoLines(const TFormVolume &form)
{
    return form.MemoAbout->toPlainText().split('\n');
}
}

// The name given here has to equal the one passed to runInChild() in
// switchReadingTwoEndsBeforeTheWindow().
StartUpTest::StartUpTest()
{
    runChildWhenAsked({{"startWithASwitchReadingTwo", [](const QStringList &) {
                            const PanelFixture panel([](RecordingDriver &driver) {
                                driver.valueOf(MasterSwitchControl, RightIndex) = 2;
                                // Calls are printed as they are made, so the parent can see how
                                // far start-up came although the process ends in the middle of it.
                                driver.trace = stdout;
                            });
                            // Not reached when start-up ends as it should. If it were, "window
                            // shown" would be an extra line of output and fail the parent's count.
                            panel.form->show();
                            std::puts("window shown");
                        }}});
}

void StartUpTest::readsTheCardBeforeAnythingElse()
{
    const PanelFixture panel(scriptCard, true);
    const std::vector<DriverCall> &calls = panel.driver.calls;
    // Twenty values, each found and then read, make 40 calls; the version, the card count and the
    // information of the one card make 3 more.
    QCOMPARE(calls.size(), 40u + 3u);
    for (std::size_t i = 0; i < 40; i += 2) {
        QCOMPARE(calls[i].operation, DriverCall::FindControl);
        QCOMPARE(calls[i + 1].operation, DriverCall::GetValue);
        // The read must use the id that belongs to the name just looked up, not one left from an
        // earlier pair.
        QCOMPARE(calls[i + 1].id, panel.driver.ids.at(calls[i].name));
    }
    QCOMPARE(calls[0].name, std::string(MasterVolumeControl));
    // Call 38 is the lookup of the twentieth and last pair, so the 3D switch ends the reading.
    QCOMPARE(calls[38].name, std::string(Switch3DControl));
    QCOMPARE(calls[40].operation, DriverCall::Version);
    QCOMPARE(calls[41].operation, DriverCall::CardCount);
    QCOMPARE(calls[42], (DriverCall{DriverCall::CardInfo, 0}));
    // The card is followed once the start-up is complete.
    QCOMPARE(panel.driver.watchedAfterCalls, std::optional<std::size_t>(43));
}

// The record PP keeps what the card reported, while the sliders hold it to their range: -3 stays
// -3 in MasterR but shows as 0, and 150 stays in WFrontL but shows as 100.
void StartUpTest::showsTheCardClampedWhileTheRecordKeepsIt()
{
    const PanelFixture panel(scriptCard);
    const TFormVolume &form = *panel.form;
    QCOMPARE(int(form.PP.MasterL), 12);
    QCOMPARE(int(form.PP.MasterR), -3);
    QCOMPARE(int(form.PP.WFrontL), 150);
    QCOMPARE(form.TrackBarMasterL->value(), 12);
    QCOMPARE(form.TrackBarMasterR->value(), 0);
    QCOMPARE(form.TrackBarWFrontL->value(), 100);
    QCOMPARE(form.TrackBarEffectDepth->value(), 2);
    QVERIFY(form.CheckBoxMasterR->isChecked() && !form.CheckBoxMasterL->isChecked());
    // This is the switch that read 65537, so taking any value other than 1 for off would fail
    // here.
    QVERIFY(form.CheckBoxCDL->isChecked());
    QVERIFY(form.CheckBoxEnable3D->isChecked());
    QCOMPARE(form.SettingAll, false);

    // Every link starts clear, and every edit shows its slider.
    for (const QCheckBox *link : {form.CheckBoxMasterB, form.CheckBoxCDB, form.CheckBoxAUXB, form.CheckBoxWFrontB, form.CheckBoxWRearB})
        QVERIFY(!link->isChecked());
    // The flags are joined with OR, so a single one that is set makes the result differ from 0.
    QCOMPARE(form.PP.MasterB | form.PP.CDB | form.PP.AUXB | form.PP.WFrontB | form.PP.WRearB, 0);
    for (const QLineEdit *edit : form.findChildren<QLineEdit *>()) {
        // Drops "Edit" and puts "TrackBar" in its place: EditWFrontL belongs to TrackBarWFrontL. A
        // new line edit on the form needs a slider named by the same rule, or this loop has
        // nothing to compare it with.
        const QString slider = "TrackBar" + edit->objectName().mid(4);
        QCOMPARE(edit->text(), QString::number(form.findChild<QAbstractSlider *>(slider)->value()));
    }
    // The edit follows the slider's 100, not the record's 150.
    QCOMPARE(form.EditWFrontL->text(), "100");
    QCOMPARE(form.EditWCenter->text(), "55");
}

void StartUpTest::appendsInformationAfterTheDefinitionLines()
{
    const PanelFixture panel(scriptCard);
    const QStringList lines = memoLines(*panel.form);
    // Two definition lines, the version line and seven lines for the one card.
    QCOMPARE(lines.size(), 2 + 1 + 7);
    QCOMPARE(lines.at(0), "Tarvendoquil, mixer panel for the Creative SB Live! 5.1");
    // Only the beginning is compared, so the text behind the version number can change without
    // touching this test.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Version %1 ").arg(QLatin1String(ProgramVersion))));
    // scriptCard() sets no version, so "1.02" is what the recording driver answers by default.
    QCOMPARE(lines.mid(2), (QStringList{"uniaudio version: 1.02", "card no: 0", "card type: 5", "card id: Live", "driver: ",
                                        "name: ", "longname: ", "mixername: "}));
}

void StartUpTest::switchReadingTwoEndsBeforeTheWindow()
{
    const ChildResult child = runInChild("startWithASwitchReadingTwo");
    QVERIFY(child.exited);
    QCOMPARE(child.status, 1);
    // The message has to name the switch at fault and be the only line on the error output.
    QVERIFY2(child.err.contains("Master Playback Switch") && child.err.count('\n') == 1, child.err.constData());
    // Without trimming, the newline at the end would add an empty ninth entry.
    const QList<QByteArray> calls = child.out.trimmed().split('\n');
    // Four values at two calls each, a lookup and a read.
    QCOMPARE(calls.size(), 8); // Master volume left and right, switch left, then the failing read
    QCOMPARE(calls.last(), QByteArray("get(0, 1, 1)"));
}

QTEST_MAIN(StartUpTest)

#include "StartUpTest.moc"
