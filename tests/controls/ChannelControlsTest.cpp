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
#include <QtEndian>

// What every slider and every switch box of the panel does alike, stereo strips
// and single-value controls.
class ChannelControlsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // Qt Test pairs each slot with the one of the same name ending in _data, which supplies its
    // rows. The test body then runs once per row, on a panel of its own.
    void sliderChangeWritesItsField_data();
    void sliderChangeWritesItsField();
    void switchClickWritesOnlyAChange_data();
    void switchClickWritesOnlyAChange();
    void settingAllHoldsEveryHandlerBack();
};

using Writes = std::vector<DriverCall>;

namespace
{
// Copies the record's bytes as they lie in memory, so the offsets in the rows count from its start
// and two records compare whole, without naming a field.
QByteArray recordBytes(const TMixerSettings &settings)
{
    return {reinterpret_cast<const char *>(&settings), sizeof settings};
}

// A level of the record read by hand, little-endian at its offset.
int levelAt(const TMixerSettings &settings, int offset)
{
    // Levels can start at an odd offset: CD right takes bytes 9 and 10. Reading through a byte
    // pointer needs no alignment.
    return qFromLittleEndian<qint16>(recordBytes(settings).constData() + offset);
}

// A switch takes one byte. The unsigned cast keeps a byte above 127 from reading as negative.
int flagAt(const TMixerSettings &settings, int offset)
{
    return static_cast<unsigned char>(recordBytes(settings).at(offset));
}

// Gives one "name=text" entry per edit. The order is the same from call to call while the form
// keeps its children, so a list taken before a change compares entry by entry with one taken
// after.
QStringList editTexts(const TFormVolume &form)
{
    QStringList texts;
    for (const QLineEdit *edit : form.findChildren<QLineEdit *>())
        texts << edit->objectName() + '=' + edit->text();
    return texts;
}
}

void ChannelControlsTest::sliderChangeWritesItsField_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("edit"); // empty: the slider has none
    QTest::addColumn<int>("offset"); // of its level in the record
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // In each row from and to differ, as a slider set to the position it already holds reports no
    // change and nothing would be written.
    QTest::newRow("Wave LFE") << "TrackBarWLFE" << "EditWLFE" << 33 << WaveLFEVolumeControl << MonoIndex << 20 << 25;
    QTest::newRow("Wave Center") << "TrackBarWCenter" << "EditWCenter" << 26 << WaveCenterVolumeControl << MonoIndex << 0 << 77;
    QTest::newRow("3D depth, no edit") << "TrackBarEffectDepth" << "" << 35 << Depth3DControl << MonoIndex << 1 << 3;
    QTest::newRow("CD right, not linked") << "TrackBarCDR" << "EditCDR" << 9 << CDVolumeControl << RightIndex << 4 << 30;
    QTest::newRow("Wave Rear left, not linked")
        << "TrackBarWRearL" << "EditWRearL" << 28 << WaveSurroundVolumeControl << LeftIndex << 60 << 59;
}

void ChannelControlsTest::sliderChangeWritesItsField()
{
    QFETCH(QString, slider);
    QFETCH(QString, edit);
    QFETCH(int, offset);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(int, from);
    QFETCH(int, to);
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    TTrackBar *const track = form.findChild<TTrackBar *>(slider);
    QVERIFY(track);
    track->setValue(from);
    // Moving to the start position may itself write to the card. Those calls are dropped so that
    // only the step to the second position is counted.
    panel.driver.calls.clear();
    QStringList edits = editTexts(form);

    track->setValue(to);

    QCOMPARE(levelAt(form.PP, offset), to);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(control.toStdString(), to, index)});
    QCOMPARE(panel.driver.calls.size(), 2u); // the lookup and the write
    // Its own edit shows the position; no other edit changes.
    if (!edit.isEmpty())
        edits.replace(edits.indexOf(edit + '=' + QString::number(from)), edit + '=' + QString::number(to));
    // For Wave LFE the entry "EditWLFE=20" has become "EditWLFE=25" in the expected list. For the
    // 3D depth, which has no edit, the list must equal the one taken before.
    QCOMPARE(editTexts(form), edits);
}

void ChannelControlsTest::switchClickWritesOnlyAChange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("offset"); // of its switch in the record
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::newRow("Master left") << "CheckBoxMasterL" << 4 << MasterSwitchControl << LeftIndex;
    QTest::newRow("CD left") << "CheckBoxCDL" << 11 << CDSwitchControl << LeftIndex;
    QTest::newRow("AUX right") << "CheckBoxAUXR" << 19 << AuxSwitchControl << RightIndex;
    QTest::newRow("3D enable") << "CheckBoxEnable3D" << 37 << Switch3DControl << MonoIndex;
}

void ChannelControlsTest::switchClickWritesOnlyAChange()
{
    QFETCH(QString, box);
    QFETCH(int, offset);
    QFETCH(QString, control);
    QFETCH(int, index);
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    QCheckBox *const check = form.findChild<QCheckBox *>(box);
    QVERIFY(check);
    const std::string name = control.toStdString();

    // Emitting the signal directly runs the handler without toggling the box. Not even a lookup
    // may reach the driver.
    Q_EMIT check->clicked(false); // a click event that finds box and field alike, both off
    QVERIFY(panel.driver.calls.empty());

    // Unlike the bare signal, click() toggles the box first, so the handler finds it differing
    // from the field.
    check->click();
    QCOMPARE(flagAt(form.PP, offset), 1);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(name, SwitchOnValue, index)});

    Q_EMIT check->clicked(true); // and both on
    QCOMPARE(panel.driver.writes().size(), 1u);

    check->click();
    QCOMPARE(flagAt(form.PP, offset), 0);
    QCOMPARE(panel.driver.writes(), (Writes{panel.write(name, SwitchOnValue, index), panel.write(name, SwitchOffValue, index)}));
}

void ChannelControlsTest::settingAllHoldsEveryHandlerBack()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    // With the pair linked, moving the left slider would normally carry the right one along, which
    // makes the link handler part of what is tested.
    form.CheckBoxWRearB->click(); // linked, both at 0
    panel.driver.calls.clear();
    const TMixerSettings before = form.PP;

    form.SettingAll = true;
    // Every slider but the partner of a linked one, and every box.
    for (TTrackBar *const track : form.findChildren<TTrackBar *>())
        if (track != form.TrackBarWRearR)
            track->setValue(track->maximum());
    // The boxes come after the sliders: clicking CheckBoxWRearB unchecks it, and the pair would no
    // longer be linked when its left slider moves.
    for (QCheckBox *const box : form.findChildren<QCheckBox *>())
        box->click();
    form.SettingAll = false;

    // Only the edits followed their sliders.
    for (const QLineEdit *const edit : form.findChildren<QLineEdit *>()) {
        // Dropping the four letters of "Edit" leads from EditWRearL to TrackBarWRearL.
        const auto *const track = form.findChild<TTrackBar *>("TrackBar" + edit->objectName().mid(4));
        QCOMPARE(edit->text(), QString::number(track->value()));
    }
    QCOMPARE(form.EditWRearL->text(), "100");
    // The partner was left out of the loop, so any position but 0 would mean that the link had
    // acted.
    QCOMPARE(form.TrackBarWRearR->value(), 0);
    QCOMPARE(form.EditWRearR->text(), "0");
    QVERIFY(panel.driver.calls.empty());
    QCOMPARE(recordBytes(form.PP), recordBytes(before));
}

QTEST_MAIN(ChannelControlsTest)

#include "ChannelControlsTest.moc"
