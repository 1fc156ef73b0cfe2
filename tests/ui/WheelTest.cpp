// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelLevels.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

// The mouse wheel over the window's components, as the window delivers it to
// the component under the pointer: what the sliders write to the card, and
// that nothing else changes a level.
class WheelTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void overASlider_data();
    void overASlider();
    void elsewhereNoLevelChanges_data();
    void elsewhereNoLevelChanges();
    void textAreaStillScrolls();
};

namespace
{
constexpr int Notch = 120;
// The angle deltas of one notch each way, as Qt reports them: away from the
// user positive, a sideways turn to the left positive.
constexpr QPoint Up(0, Notch);
constexpr QPoint Down(0, -Notch);
constexpr QPoint Right(-Notch, 0);
constexpr QPoint Left(Notch, 0);

// A wheel event at point of the window, sent to the component there as the
// window system's is; what it leaves unused goes on to its parents.
void turnWheel(TFormVolume &form, QPoint point, QPoint delta)
{
    QWidget *const child = form.childAt(point);
    QWidget *const target = child ? child : &form;
    const QPoint local = target->mapFrom(&form, point);
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

}

void WheelTest::overASlider_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("start"); // of the slider and its partner
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<QList<int>>("positions"); // after each step

    QTest::newRow("Master left, a notch up") << "TrackBarMasterL" << false << 10 << QList<QPoint>{Up} << QList<int>{11};
    QTest::newRow("Master right, a notch down") << "TrackBarMasterR" << false << 10 << QList<QPoint>{Down} << QList<int>{9};
    QTest::newRow("CD left linked, a notch up") << "TrackBarCDL" << true << 10 << QList<QPoint>{Up} << QList<int>{11};
    QTest::newRow("CD right linked, three notches at once") << "TrackBarCDR" << true << 10 << QList<QPoint>{3 * Up}
                                                            << QList<int>{11, 12, 13};
    QTest::newRow("AUX left, a touchpad's deltas") << "TrackBarAUXL" << false << 10 << QList<QPoint>{{0, 30}, {0, 30}, {0, 30}, {0, 29}, {0, 1}, {0, 100}}
                                                   << QList<int>{11};
    QTest::newRow("AUX right linked at the top") << "TrackBarAUXR" << true << 31 << QList<QPoint>{Up} << QList<int>{};
    QTest::newRow("Wave front left, by ten") << "TrackBarWFrontL" << false << 40 << QList<QPoint>{Up, Up} << QList<int>{50, 60};
    QTest::newRow("Wave front left linked, up to the top") << "TrackBarWFrontL" << true << 95 << QList<QPoint>{Up, Up}
                                                           << QList<int>{100};
    QTest::newRow("Wave front right linked, down") << "TrackBarWFrontR" << true << 40 << QList<QPoint>{Down, Down}
                                                   << QList<int>{39, 38};
    QTest::newRow("Wave centre at the top") << "TrackBarWCenter" << false << 100 << QList<QPoint>{Up} << QList<int>{};
    QTest::newRow("Wave rear left linked at the bottom") << "TrackBarWRearL" << true << 0 << QList<QPoint>{Down} << QList<int>{};
    // Most of a notch up, then a notch down: the turn back steps at once.
    QTest::newRow("AUX left, a touchpad turned back") << "TrackBarAUXL" << false << 10 << QList<QPoint>{{0, 100}, Down, {0, -20}}
                                                      << QList<int>{9};
    QTest::newRow("Wave rear right, a touchpad's deltas down") << "TrackBarWRearR" << false << 60 << QList<QPoint>{{0, -60}, {0, -60}, {0, -59}}
                                                               << QList<int>{59};
    QTest::newRow("Wave LFE, down and up") << "TrackBarWLFE" << false << 20 << QList<QPoint>{Down, Up} << QList<int>{19, 20};
    QTest::newRow("3D depth, away from the user") << "TrackBarEffectDepth" << false << 1 << QList<QPoint>{Up} << QList<int>{2};
    QTest::newRow("3D depth, towards the user and past the end") << "TrackBarEffectDepth" << false << 1
                                                                 << QList<QPoint>{Down, Down} << QList<int>{0};
    // Sideways, as a tilted wheel or a touchpad's sideways swipe turns: right adds, left subtracts.
    QTest::newRow("3D depth, sideways right, then left") << "TrackBarEffectDepth" << false << 1 << QList<QPoint>{Right, Left}
                                                         << QList<int>{2, 1};
    QTest::newRow("3D depth, sideways right past the end") << "TrackBarEffectDepth" << false << 2 << QList<QPoint>{Right, Right}
                                                           << QList<int>{3};
    QTest::newRow("Wave front left linked, sideways right by ten") << "TrackBarWFrontL" << true << 40 << QList<QPoint>{Right}
                                                                   << QList<int>{50};
    QTest::newRow("CD right linked, a touchpad's sideways deltas left") << "TrackBarCDR" << true << 10
                                                                        << QList<QPoint>{{50, 0}, {50, 0}, {20, 0}} << QList<int>{9};
    QTest::newRow("Master left, sideways at the top") << "TrackBarMasterL" << false << 31 << QList<QPoint>{Right} << QList<int>{};
}

void WheelTest::overASlider()
{
    QFETCH(QString, slider);
    QFETCH(bool, linked);
    QFETCH(int, start);
    QFETCH(QList<QPoint>, deltas);
    QFETCH(QList<int>, positions);
    const PanelLevel &level = panelLevelNamed(slider);
    const std::unique_ptr<PanelFixture> panel = panelWithLevelAt(level, start, linked);
    TFormVolume &form = *panel->form;
    auto *const track = form.findChild<TTrackBar *>(slider);
    QVERIFY(track);
    QVERIFY(!track->hasFocus());

    const QPoint over = track->geometry().center();
    for (const QPoint &delta : deltas)
        turnWheel(form, over, delta);

    // Each step writes as an arrow key's does, its own side first; a notch at the end writes nothing.
    QCOMPARE(panel->driver.writes(), stepWrites(*panel, level, linked, positions));
    const int end = positions.isEmpty() ? start : positions.back();
    QCOMPARE(track->value(), end);
    if (level.edit)
        QCOMPARE(form.findChild<QLineEdit *>(QLatin1String(level.edit))->text(), QString::number(end));
    if (level.partner)
        QCOMPARE(form.findChild<TTrackBar *>(QLatin1String(level.partner))->value(), linked ? end : start);
}

void WheelTest::elsewhereNoLevelChanges_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QPoint>("point"); // within the component
    QTest::newRow("an edit") << "EditMasterL" << QPoint(10, 11);
    QTest::newRow("a wave edit") << "EditWFrontL" << QPoint(14, 11);
    QTest::newRow("a switch box") << "CheckBoxCDL" << QPoint(10, 10);
    QTest::newRow("a link box") << "CheckBoxWFrontB" << QPoint(10, 10);
    QTest::newRow("the 3D box") << "CheckBoxEnable3D" << QPoint(8, 16);
    QTest::newRow("a group box") << "GroupBoxCD" << QPoint(3, 200);
    QTest::newRow("a label") << "Label3" << QPoint(8, 10);
    QTest::newRow("the text area") << "MemoAbout" << QPoint(60, 60);
    // This point has to stay free of components; the test checks that before it turns the wheel.
    QTest::newRow("the window's background") << "FormVolume" << QPoint(275, 150);
}

void WheelTest::elsewhereNoLevelChanges()
{
    QFETCH(QString, component);
    QFETCH(QPoint, point);
    const std::unique_ptr<PanelFixture> panel = panelWithLevelAt(panelLevelNamed("TrackBarMasterL"), 10, false);
    TFormVolume &form = *panel->form;
    const QWidget *const target = component == form.objectName() ? &form : form.findChild<QWidget *>(component);
    QVERIFY(target);
    const QPoint inWindow = target->mapTo(&form, point);
    const QWidget *const under = form.childAt(inWindow);
    QVERIFY(target == &form ? under == nullptr : under == target || target->isAncestorOf(under));
    const QList<int> before = sliderPositions(form);

    for (const QPoint &delta : {Up, Up, 3 * Down, Right, 2 * Left})
        turnWheel(form, inWindow, delta);

    QCOMPARE(sliderPositions(form), before);
    QVERIFY(panel->driver.calls.empty());
}

void WheelTest::textAreaStillScrolls()
{
    const std::unique_ptr<PanelFixture> panel = panelWithLevelAt(panelLevelNamed("TrackBarMasterL"), 10, false);
    TFormVolume &form = *panel->form;
    for (int line = 0; line < 40; ++line)
        form.MemoAbout->appendPlainText(QStringLiteral("line %1").arg(line));
    // Laid out, so that there is something to scroll.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QScrollBar *const bar = form.MemoAbout->verticalScrollBar();
    bar->setValue(0);
    const QPoint inWindow = form.MemoAbout->mapTo(&form, QPoint(60, 60));

    turnWheel(form, inWindow, Down);

    QVERIFY(bar->value() > 0);
    QVERIFY(panel->driver.calls.empty());
}

QTEST_MAIN(WheelTest)

#include "WheelTest.moc"
