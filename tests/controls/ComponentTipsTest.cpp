// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/DecibelTips.h"
#include "controls/LevelBoxKeys.h"
#include "mixer/ControlScales.h"
#include "mixer/MixerAccess.h"
#include "store/ProfileStore.h"
#include "tests/support/DecibelLevelText.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QTest>

// What pointing at a component tells, and a screen reader: every volume
// slider's level in dB, in the form the panel writes it, renewed on every
// change of position, from the scales a recording driver serves; and every
// captionless box's accessible name as its tooltip.
class ComponentTipsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void textOfALevel_data();
    void textOfALevel();
    void everyVolumeTellsItsLevel_data();
    void everyVolumeTellsItsLevel();
    void everyChangeOfPositionIsTold();
    void withoutScaleNothingIsTold();
    void depthKeepsItsOwnDescription();
    void boxesTellWhatTheyDo_data();
    void boxesTellWhatTheyDo();
};

namespace
{
// The typographic minus, U+2212. An ASCII hyphen in a text fails the comparisons.
const QString Minus(QChar(0x2212));

// Every control with the real card's scale, as the simulated card has them.
void giveSBLiveScales(RecordingDriver &driver)
{
    // Rows without a scale are skipped and get no entry in the driver, which leaves those controls
    // without a decibel level.
    for (const ControlScale &row : SBLiveScales)
        if (row.scale)
            driver.scales[mixerControl(row.row).name] = *row.scale;
}

// What a screen reader is told of a component.
QString accessibleDescription(QWidget *widget)
{
    // The query gives null for a widget without an interface. The words returned then differ even
    // from an expected empty description, so such a widget cannot pass as one that tells nothing.
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(no accessible interface)");
}

// The slider's tips, its description and its edit's tip all say text.
void verifyTells(const TFormVolume &form, const QString &sliderName, const QString &editName, const QString &text)
{
    auto *const slider = form.findChild<TTrackBar *>(sliderName);
    auto *const edit = form.findChild<QLineEdit *>(editName);
    // Has to come before the pointers are used. A failed check returns from this helper only: the
    // calling test is marked as failed but runs on.
    QVERIFY(slider && edit);
    QCOMPARE(slider->toolTip(), text);
    QCOMPARE(slider->accessibleDescription(), text);
    QCOMPARE(accessibleDescription(slider), text);
    QCOMPARE(edit->toolTip(), text);
    // The edit goes on to tell how to change the level from it.
    const QString keys = levelBoxKeysText(*slider);
    // Checks the beginning of the text by itself, since the next comparison takes its expected
    // value from the same function and would accept an empty one.
    QVERIFY(keys.startsWith(QLatin1String("Up and Down change it by ")));
    // With a level the description reads like "0.0 dB. Up and Down change it by ...". Without one
    // it starts with the keys, with no leading full stop.
    QCOMPARE(accessibleDescription(edit), text.isEmpty() ? keys : text + QStringLiteral(". ") + keys);
}

// Ties a slider and its edit to the mixer control and value index whose level they show.
struct Volume {
    const char *slider;
    const char *edit;
    const char *control;
    std::int32_t index;
};

// The rows of everyVolumeTellsItsLevel_data pick entries by position, so a new entry in the middle
// would shift them. The number of entries is also the number of level queries expected at
// start-up.
constexpr Volume Volumes[] = {
    {"TrackBarMasterL", "EditMasterL", MasterVolumeControl, LeftIndex},
    {"TrackBarMasterR", "EditMasterR", MasterVolumeControl, RightIndex},
    {"TrackBarCDL", "EditCDL", CDVolumeControl, LeftIndex},
    {"TrackBarCDR", "EditCDR", CDVolumeControl, RightIndex},
    {"TrackBarAUXL", "EditAUXL", AuxVolumeControl, LeftIndex},
    {"TrackBarAUXR", "EditAUXR", AuxVolumeControl, RightIndex},
    {"TrackBarWFrontL", "EditWFrontL", WaveVolumeControl, LeftIndex},
    {"TrackBarWFrontR", "EditWFrontR", WaveVolumeControl, RightIndex},
    {"TrackBarWCenter", "EditWCenter", WaveCenterVolumeControl, MonoIndex},
    {"TrackBarWRearL", "EditWRearL", WaveSurroundVolumeControl, LeftIndex},
    {"TrackBarWRearR", "EditWRearR", WaveSurroundVolumeControl, RightIndex},
    {"TrackBarWLFE", "EditWLFE", WaveLFEVolumeControl, MonoIndex},
};
}

void ComponentTipsTest::textOfALevel_data()
{
    QTest::addColumn<DecibelLevel>("level");
    QTest::addColumn<QString>("expected");

    // Gains are in hundredths of a decibel, so -2000 is 20.0 dB below zero.
    QTest::newRow("below zero") << DecibelLevel::gain(-2000) << Minus + "20.0 dB";
    QTest::newRow("one decimal") << DecibelLevel::gain(-3960) << Minus + "39.6 dB";
    QTest::newRow("the bottom of Master") << DecibelLevel::gain(-4650) << Minus + "46.5 dB";
    QTest::newRow("above zero") << DecibelLevel::gain(1200) << "+12.0 dB";
    QTest::newRow("just above zero") << DecibelLevel::gain(150) << "+1.5 dB";
    QTest::newRow("zero") << DecibelLevel::gain(0) << "0.0 dB";
    // The sign follows the rounded value: -4 is -0.04 dB, which rounds to 0.0 and must show
    // neither a minus nor a plus.
    QTest::newRow("rounds to zero from below") << DecibelLevel::gain(-4) << "0.0 dB";
    QTest::newRow("rounds to zero from above") << DecibelLevel::gain(4) << "0.0 dB";
    // Halves round away from zero on both sides: -12.35 becomes 12.4 below zero, and 0.05 in the
    // next row becomes +0.1.
    QTest::newRow("half a tenth away from zero, below") << DecibelLevel::gain(-1235) << Minus + "12.4 dB";
    QTest::newRow("half a tenth away from zero, above") << DecibelLevel::gain(5) << "+0.1 dB";
    QTest::newRow("hundredths round down") << DecibelLevel::gain(-602) << Minus + "6.0 dB";
    QTest::newRow("over a hundred") << DecibelLevel::gain(-12000) << Minus + "120.0 dB";
    QTest::newRow("muted") << DecibelLevel::muted() << "muted";
    // No scale gives an empty text, which is kept apart from the word for a muted level.
    QTest::newRow("no scale") << DecibelLevel::noScale() << QString();
}

void ComponentTipsTest::textOfALevel()
{
    QFETCH(DecibelLevel, level);
    QFETCH(QString, expected);
    QCOMPARE(decibelText(level), expected);
}

void ComponentTipsTest::everyVolumeTellsItsLevel_data()
{
    QTest::addColumn<int>("volume"); // into Volumes
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<QString>("expected");

    const auto add = [](int volume, std::int32_t value, const QString &expected) {
        QTest::addRow("%s at %d", Volumes[volume].slider, value) << volume << value << expected;
    };
    // Master rises by 1.5 dB a step from -46.5 at 0, and 31 steps of 1.5 are 46.5, so its top at
    // 31 is 0.0 dB.
    add(0, 0, Minus + "46.5 dB");
    add(1, 31, "0.0 dB");
    // CD and AUX also have steps of 1.5 dB but end at +12.0: 23 lies eight steps below the top,
    // which is 12 dB less and gives 0.0.
    add(2, 31, "+12.0 dB");
    add(3, 23, "0.0 dB");
    add(4, 1, Minus + "33.0 dB");
    add(5, 30, "+10.5 dB");
    // The Wave volumes have 0.4 dB a step below 0.0 at 100, so 50 gives 50 times 0.4, or 20.0
    // below. Their 0 is muted and does not continue the line to -40.0.
    add(6, 50, Minus + "20.0 dB");
    add(7, 0, "muted");
    add(8, 1, Minus + "39.6 dB");
    add(9, 100, "0.0 dB");
    add(10, 99, Minus + "0.4 dB");
    add(11, 0, "muted");
}

void ComponentTipsTest::everyVolumeTellsItsLevel()
{
    QFETCH(int, volume);
    QFETCH(std::int32_t, value);
    QFETCH(QString, expected);
    const Volume &row = Volumes[volume];
    // The value is in the driver before the form starts, so the tips checked below come from the
    // start-up without any change report.
    const PanelFixture panel([&](RecordingDriver &driver) {
        giveSBLiveScales(driver);
        driver.valueOf(row.control, row.index) = value;
    });
    // Told from the start-up on, also for a position the slider held already.
    verifyTells(*panel.form, row.slider, row.edit, expected);
    QVERIFY(panel.driver.writes().empty());
}

void ComponentTipsTest::everyChangeOfPositionIsTold()
{
    PanelFixture panel([](RecordingDriver &driver) {
        giveSBLiveScales(driver);
        driver.valueOf(WaveVolumeControl, LeftIndex) = 100;
        driver.valueOf(WaveVolumeControl, RightIndex) = 100;
    });
    TFormVolume &form = *panel.form;
    verifyTells(form, "TrackBarWFrontL", "EditWFrontL", "0.0 dB");

    // A key, on a linked pair: the partner tells its new level too.
    form.CheckBoxWFrontB->click();
    // One key press moves the slider by ten, from 100 to 90, and ten steps of 0.4 dB make the 4.0
    // below zero.
    QTest::keyClick(form.TrackBarWFrontL, Qt::Key_Down);
    QCOMPARE(form.TrackBarWFrontL->value(), 90);
    verifyTells(form, "TrackBarWFrontL", "EditWFrontL", Minus + "4.0 dB");
    verifyTells(form, "TrackBarWFrontR", "EditWFrontR", Minus + "4.0 dB");
    // The writes are the step's own, as ever.
    QCOMPARE(panel.driver.writes(), (std::vector<DriverCall>{panel.write(WaveVolumeControl, 90, LeftIndex),
                                                             panel.write(WaveVolumeControl, 90, RightIndex)}));

    // A Load, shown with SettingAll set; a level beyond the range tells the level the slider holds.
    TMixerSettings saved = form.PP;
    // Ten steps of 1.5 dB above -46.5 give -31.5.
    saved.MasterL = 10;
    // The slider stops at 100, so the tip has to tell 0.0 dB and not a level worked out for 150.
    saved.WRearR = 150;
    // Stores the record under the application and key names that the Load reads, in place of a
    // Save by the form.
    WriteProfileData(ProfileApplication, ProfileKey, &saved, sizeof saved);
    form.MenuItemLoadOnClick(nullptr);
    verifyTells(form, "TrackBarMasterL", "EditMasterL", Minus + "31.5 dB");
    verifyTells(form, "TrackBarWRearR", "EditWRearR", "0.0 dB");

    // The card's own change.
    panel.driver.valueOf(CDVolumeControl, RightIndex) = 31;
    panel.driver.raiseChange({ControlRow::CDVolume});
    QCOMPARE(form.TrackBarCDR->value(), 31);
    verifyTells(form, "TrackBarCDR", "EditCDR", "+12.0 dB");
}

void ComponentTipsTest::withoutScaleNothingIsTold()
{
    PanelFixture panel([](RecordingDriver &driver) {
        giveSBLiveScales(driver);
        // Only the CD volume loses its scale, so the Master check at the end can show that the
        // others are unaffected.
        driver.scales.erase(CDVolumeControl);
        driver.valueOf(CDVolumeControl, LeftIndex) = 20;
    });
    TFormVolume &form = *panel.form;
    verifyTells(form, "TrackBarCDL", "EditCDL", QString());
    verifyTells(form, "TrackBarCDR", "EditCDR", QString());
    // The slider still moves from 20 to 21 and its edit follows. The tips are checked again
    // because each change of position sets them anew.
    QTest::keyClick(form.TrackBarCDL, Qt::Key_Up);
    QCOMPARE(form.EditCDL->text(), "21");
    verifyTells(form, "TrackBarCDL", "EditCDL", QString());
    // The others still tell theirs.
    verifyTells(form, "TrackBarMasterL", "EditMasterL", Minus + "46.5 dB");
}

void ComponentTipsTest::depthKeepsItsOwnDescription()
{
    // Even a scale for the depth is not asked for.
    PanelFixture panel([](RecordingDriver &driver) {
        // With a scale in place a query for the depth would find an answer, so the empty tip below
        // cannot come from a missing scale.
        driver.scales[Depth3DControl] = {-600, 200, false};
        driver.valueOf(Depth3DControl, MonoIndex) = 2;
    });
    TFormVolume &form = *panel.form;
    const std::size_t asked = panel.driver.levelQueries;
    // Counted after the start-up and compared again after the key press, so a query for the depth
    // would show at either point.
    QCOMPARE(asked, std::size(Volumes)); // the volume sliders, once each
    QTest::keyClick(form.TrackBarEffectDepth, Qt::Key_Right);
    QCOMPARE(form.TrackBarEffectDepth->value(), 3);
    QCOMPARE(panel.driver.levelQueries, asked);
    QCOMPARE(form.TrackBarEffectDepth->toolTip(), QString());
    // The description names the range and not the position, so it reads the same at 2 and at 3.
    QCOMPARE(form.TrackBarEffectDepth->accessibleDescription(), "From 0, the least, to 3, the most");
}

void ComponentTipsTest::boxesTellWhatTheyDo_data()
{
    QTest::addColumn<QString>("box");
    // The boxes without a caption, whose purpose can be learned only from the tip and the
    // accessible name. The 3D box has a caption and is checked apart.
    for (const char *box : {"CheckBoxMasterL", "CheckBoxMasterB", "CheckBoxMasterR", "CheckBoxCDL", "CheckBoxCDB", "CheckBoxCDR",
                            "CheckBoxAUXL", "CheckBoxAUXB", "CheckBoxAUXR", "CheckBoxWFrontB", "CheckBoxWRearB"})
        QTest::newRow(box) << box;
}

void ComponentTipsTest::boxesTellWhatTheyDo()
{
    QFETCH(QString, box);
    const PanelFixture panel;
    const QCheckBox *const found = panel.form->findChild<QCheckBox *>(box);
    QVERIFY(found);
    // Needed before the next comparison, which two empty texts would pass.
    QVERIFY(!found->accessibleName().isEmpty());
    QCOMPARE(found->toolTip(), found->accessibleName());
    // Still without a caption.
    QCOMPARE(found->text(), QString());

    // The 3D box has its caption, and no tip.
    QCOMPARE(panel.form->CheckBoxEnable3D->toolTip(), QString());
    QCOMPARE(panel.form->CheckBoxEnable3D->text(), "Enable 3D effect");
}

QTEST_MAIN(ComponentTipsTest)

#include "ComponentTipsTest.moc"
