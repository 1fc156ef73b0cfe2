// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QTest>

// Showing the whole record in the window.
class SettingsDisplayTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void keepsLinkedSidesApart();
    void leavesEqualSlidersAlone();
};

void SettingsDisplayTest::keepsLinkedSidesApart()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.PP.MasterB = 1;
    // The pair is flagged as linked while its sides differ. Showing must leave 10 and 20 as they
    // are, whereas ticking the box by hand would bring both to 15.
    form.PP.MasterL = 10;
    form.PP.MasterR = 20;
    // Below the slider's range: the slider shows 0, but the record must keep -7.
    form.PP.WRearL = -7;
    // A 2 shows as ticked and must not be rewritten as 1.
    form.PP.CDSwitchR = 2;
    form.SettingAll = true; // showing leaves it false, whatever it was

    form.ShowSettings();

    QCOMPARE(form.SettingAll, false);
    QCOMPARE(form.TrackBarMasterL->value(), 10);
    QCOMPARE(form.TrackBarMasterR->value(), 20);
    QCOMPARE(form.EditMasterL->text(), "10");
    QCOMPARE(form.EditMasterR->text(), "20");
    QVERIFY(form.CheckBoxMasterB->isChecked());
    QCOMPARE(form.TrackBarWRearL->value(), 0);
    QCOMPARE(int(form.PP.WRearL), -7);
    QVERIFY(form.CheckBoxCDR->isChecked());
    QCOMPARE(int(form.PP.CDSwitchR), 2);
    QVERIFY(panel.driver.calls.empty());
}

void SettingsDisplayTest::leavesEqualSlidersAlone()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.EditAUXL->setText("marker"); // only a change event could overwrite it
    int changes = 0;
    connect(form.TrackBarAUXL, &TTrackBar::OnChange, this, [&changes] { ++changes; });

    // Giving a slider the value it already has raises no OnChange, so the counter stays at 0 and
    // the marker survives.
    form.ShowSettings(); // AUXL is 0 in the record and in the slider

    QCOMPARE(changes, 0);
    QCOMPARE(form.EditAUXL->text(), "marker");
}

QTEST_MAIN(SettingsDisplayTest)

#include "SettingsDisplayTest.moc"
