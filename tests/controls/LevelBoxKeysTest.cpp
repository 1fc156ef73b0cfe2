// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelLevels.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QObject>
#include <QTest>

// The keys on a read-only level box: Up, Down, Page Up and Page Down step its
// slider as they do on the slider itself, with the same writes; typing changes
// nothing.
class LevelBoxKeysTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // Qt Test runs the private slots as tests and calls the slot with the same name plus _data
    // first, to fill the rows. The two names must change together, or QFETCH finds no rows.
    void keysStepTheSlider_data();
    void keysStepTheSlider();
    void typingChangesNothing_data();
    void typingChangesNothing();
    void descriptionTellsTheKeys_data();
    void descriptionTellsTheKeys();
};

// Each row gives one key press from a known start. Page Up and Page Down go by 5 on the sliders
// tried, while Up and Down go by 1, except on the wave front pair, where they go by 10: from 40,
// Up ends at 50 but Page Up at 45.
void LevelBoxKeysTest::keysStepTheSlider_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("start"); // of the slider and its partner
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("positions"); // after the key's step; none where it is at the end

    QTest::newRow("Master left, Up") << "EditMasterL" << false << 10 << int(Qt::Key_Up) << QList<int>{11};
    QTest::newRow("Master right linked, Page Down") << "EditMasterR" << true << 10 << int(Qt::Key_PageDown) << QList<int>{5};
    // Already at the end, so the key must give no step and no write; the empty list stands for
    // that.
    QTest::newRow("Master left at the top, Up") << "EditMasterL" << true << 31 << int(Qt::Key_Up) << QList<int>{};
    QTest::newRow("CD left linked, Up") << "EditCDL" << true << 5 << int(Qt::Key_Up) << QList<int>{6};
    QTest::newRow("CD right, Down") << "EditCDR" << false << 5 << int(Qt::Key_Down) << QList<int>{4};
    // A step that would pass the end stops there: 28 plus 5 is cut to 31, and is still one step.
    QTest::newRow("AUX left linked, Page Up") << "EditAUXL" << true << 28 << int(Qt::Key_PageUp) << QList<int>{31};
    QTest::newRow("AUX right at the bottom, Down") << "EditAUXR" << false << 0 << int(Qt::Key_Down) << QList<int>{};
    QTest::newRow("Wave front left, Up by ten") << "EditWFrontL" << false << 40 << int(Qt::Key_Up) << QList<int>{50};
    QTest::newRow("Wave front left linked, Down by ten") << "EditWFrontL" << true << 40 << int(Qt::Key_Down) << QList<int>{30};
    QTest::newRow("Wave front right linked, Page Up") << "EditWFrontR" << true << 40 << int(Qt::Key_PageUp) << QList<int>{45};
    QTest::newRow("Wave centre, Page Down") << "EditWCenter" << false << 77 << int(Qt::Key_PageDown) << QList<int>{72};
    QTest::newRow("Wave rear left linked, Up") << "EditWRearL" << true << 70 << int(Qt::Key_Up) << QList<int>{71};
    QTest::newRow("Wave rear right, Page Up") << "EditWRearR" << false << 70 << int(Qt::Key_PageUp) << QList<int>{75};
    QTest::newRow("Wave LFE, Down") << "EditWLFE" << false << 9 << int(Qt::Key_Down) << QList<int>{8};
}

// Presses the same key on two fresh panels with the same start, once on the slider and once on the
// level box, and holds both lists of writes against the one list stepWrites derives from the row.
// Comparing the two only with each other would let a shared mistake pass.
void LevelBoxKeysTest::keysStepTheSlider()
{
    QFETCH(QString, edit);
    QFETCH(bool, linked);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QList<int>, positions);
    const PanelLevel &level = panelLevelNamed(edit);

    // The same key on the slider itself, for comparison; one panel at a time has the driver.
    const std::vector<DriverCall> onSlider = [&] {
        const std::unique_ptr<PanelFixture> panel = panelWithLevelAt(level, start, linked);
        QTest::keyClick(panel->form->findChild<TTrackBar *>(QLatin1String(level.slider)), Qt::Key(key));
        return panel->driver.writes();
    }();

    const std::unique_ptr<PanelFixture> panel = panelWithLevelAt(level, start, linked);
    TFormVolume &form = *panel->form;
    auto *const box = form.findChild<QLineEdit *>(edit);
    auto *const slider = form.findChild<TTrackBar *>(QLatin1String(level.slider));
    QTest::keyClick(box, Qt::Key(key));

    const std::vector<DriverCall> writes = stepWrites(*panel, level, linked, positions);
    QCOMPARE(panel->driver.writes(), writes);
    QCOMPARE(onSlider, writes);
    // With no positions the key had nowhere to go, so the slider must still be at its start.
    const int end = positions.isEmpty() ? start : positions.back();
    QCOMPARE(slider->value(), end);
    QCOMPARE(box->text(), QString::number(end));
    QVERIFY(box->isReadOnly());
    // A level without a second side has a null partner. Otherwise a linked partner ends at the
    // same position, and an unlinked one keeps the start both were given.
    if (level.partner)
        QCOMPARE(form.findChild<TTrackBar *>(QLatin1String(level.partner))->value(), linked ? end : start);
}

void LevelBoxKeysTest::typingChangesNothing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("linked");
    QTest::newRow("Master left") << "EditMasterL" << false;
    QTest::newRow("CD right linked") << "EditCDR" << true;
    QTest::newRow("Wave LFE") << "EditWLFE" << false;
}

// Sends a focused box the keys that would edit a normal line edit, then checks its text, every
// slider and the driver's writes. The start of 20 differs from all that is typed or pasted, so an
// edit that got through would show.
void LevelBoxKeysTest::typingChangesNothing()
{
    QFETCH(QString, edit);
    QFETCH(bool, linked);
    const std::unique_ptr<PanelFixture> panel = panelWithLevelAt(panelLevelNamed(edit), 20, linked);
    TFormVolume &form = *panel->form;
    // Keyboard focus needs a shown and active window, so the test waits for that before giving the
    // box the focus.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *const box = form.findChild<QLineEdit *>(edit);
    // Focus by Tab makes a line edit select its whole text, so in an editable box the first
    // character typed would replace the 20.
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    // Taken after the window is shown and before the first key, so that a difference later can
    // only come from the keys.
    const QList<int> levels = sliderPositions(form);
    QApplication::clipboard()->setText(QStringLiteral("7"));

    QTest::keyClicks(box, QStringLiteral("5+-"));
    // Home, End, Left and Right move a slider that has the focus. The box must not hand them on,
    // which the comparison of all slider positions below would reveal.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right,
                              Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(box, key);
    // Select all, paste, cut and delete come in this order so that each would have something to
    // work on: a paste that worked would turn 20 into 7, and a cut would empty the box.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);

    QCOMPARE(box->text(), QStringLiteral("20"));
    QCOMPARE(sliderPositions(form), levels);
    QVERIFY(panel->driver.writes().empty());
    // Return, Space and the rest must not have moved the focus away either.
    QVERIFY(box->hasFocus());
}

// The steps named here have to agree with those keysStepTheSlider tries: 10 for Up and Down on the
// wave front, 1 on the others, and 5 for the page keys.
void LevelBoxKeysTest::descriptionTellsTheKeys_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("keys");
    const QString byOne = QStringLiteral("Up and Down change it by 1, Page Up and Page Down by 5");
    QTest::newRow("Master left") << "EditMasterL" << byOne;
    QTest::newRow("Wave front left, by ten") << "EditWFrontL" << QStringLiteral("Up and Down change it by 10, Page Up and Page Down by 5");
    QTest::newRow("Wave LFE") << "EditWLFE" << byOne;
}

void LevelBoxKeysTest::descriptionTellsTheKeys()
{
    QFETCH(QString, edit);
    QFETCH(QString, keys);
    const PanelLevel &level = panelLevelNamed(edit);
    const std::unique_ptr<PanelFixture> panel = panelWithLevelAt(level, 20, false);
    auto *const box = panel->form->findChild<QLineEdit *>(edit);
    // Asks for the interface a screen reader would use, so the test covers what is really told and
    // not just a property of the widget. It can be null, hence the check before it is used.
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);

    // The recording driver serves no dB scale here: the keys alone (after the level where there is one).
    QCOMPARE(accessible->text(QAccessible::Description), keys);
    // The keys are told to assistive tools only; pointing at the box shows no tooltip here.
    QCOMPARE(box->toolTip(), QString());
}

QTEST_MAIN(LevelBoxKeysTest)

#include "LevelBoxKeysTest.moc"
