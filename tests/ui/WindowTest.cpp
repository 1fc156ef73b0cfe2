// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The shown window: keyboard focus, the context menu and the menu's keys.
class WindowTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data: that one fills a table, and
    // the test then runs once for each row.
    void tabWalk_data();
    void tabWalk();
    void contextMenu_data();
    void contextMenu();
    void contextMenuByKeyboard();
    void shortcut_data();
    void shortcut();
};

namespace
{
// Object names in the order in which Tab has to reach them. The last leads back to the first, so a
// component that takes the focus needs its entry at its own place here, or tabWalk fails.
const QStringList TabStops = {
    "CheckBoxMasterR", "CheckBoxMasterL", "CheckBoxMasterB", "TrackBarWRearR",   "TrackBarWFrontR",     "TrackBarWCenter",
    "TrackBarWRearL",  "TrackBarWLFE",    "TrackBarWFrontL", "CheckBoxCDB",      "CheckBoxCDR",         "CheckBoxCDL",
    "CheckBoxAUXR",    "CheckBoxAUXB",    "CheckBoxAUXL",    "CheckBoxEnable3D", "TrackBarEffectDepth", "MemoAbout",
    "EditWCenter",     "EditWLFE",        "EditCDL",         "EditCDR",          "EditMasterL",         "EditMasterR",
    "EditAUXL",        "EditAUXR",        "EditWFrontL",     "EditWFrontR",      "EditWRearL",          "EditWRearR",
    "CheckBoxWFrontB", "CheckBoxWRearB",
};

// A shown and active window on a recording driver.
struct ShownPanel {
    // A check that fails in here would leave just the constructor, so the result of the wait is
    // kept in active, and each test verifies it before it sends input.
    ShownPanel()
    {
        fixture.form->show();
        active = QTest::qWaitForWindowActive(fixture.form.get());
    }

    PanelFixture fixture;
    bool active = false;
};
}

void WindowTest::tabWalk_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

void WindowTest::tabWalk()
{
    QFETCH(bool, forward);
    const ShownPanel panel;
    QVERIFY(panel.active);
    QStringList expected = TabStops;
    // Shift+Tab has to give the same stops backwards. The walk then starts on CheckBoxMasterR, and
    // its first step must wrap to CheckBoxWRearB.
    if (!forward)
        std::reverse(expected.begin(), expected.end());
    // Start at the last stop, so the walk also shows that it wraps around.
    panel.fixture.form->findChild<QWidget *>(expected.back())->setFocus();
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The key goes to whatever has the focus now, so each step starts where the one before
        // ended. With as many steps as stops, the walk ends where it began.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void WindowTest::contextMenu_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QPoint>("point"); // within the component
    QTest::newRow("window background") << "FormVolume" << QPoint(275, 150);
    QTest::newRow("edit") << "EditCDL" << QPoint(5, 5);
    QTest::newRow("slider") << "TrackBarMasterL" << QPoint(15, 90);
    QTest::newRow("depth slider") << "TrackBarEffectDepth" << QPoint(3, 16);
    QTest::newRow("group box") << "GroupBoxCD" << QPoint(3, 200);
    QTest::newRow("check box") << "CheckBoxEnable3D" << QPoint(8, 16);
    QTest::newRow("label") << "Label0" << QPoint(5, 5);
    QTest::newRow("text area") << "MemoAbout" << QPoint(60, 60);
    QTest::newRow("text area's scroll bar") << "qt_scrollarea_vcontainer" << QPoint(5, 40);
}

void WindowTest::contextMenu()
{
    QFETCH(QString, component);
    QFETCH(QPoint, point);
    const ShownPanel panel;
    QVERIFY(panel.active);
    TFormVolume &form = *panel.fixture.form;
    // findChild() looks through descendants and not at the form itself, so the row for the window
    // background is matched by name first.
    const QWidget *const target = component == form.objectName() ? &form : form.findChild<QWidget *>(component);
    QVERIFY(target);
    const QPoint inWindow = target->mapTo(&form, point);
    // Guards the table's points: if another component came to lie over the target, the click would
    // test the wrong one. A child of the target is accepted, and for the form itself this holds at
    // whatever point.
    QVERIFY(form.childAt(inWindow) == target || target->isAncestorOf(form.childAt(inWindow)) || target == &form);

    // A component's own menu would run modally; close it so the test fails instead of hanging.
    QTimer::singleShot(2000, &form, [&form] {
        // The form is the timer's context, so a timer still waiting is dropped with the window
        // when the test ends sooner.
        if (QWidget *const popup = QApplication::activePopupWidget(); popup && popup != form.MenuVolume)
            popup->close();
    });
    // Sent to the native window rather than to the target, so that Qt finds the component under
    // the point and makes the menu request itself.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier, inWindow);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.MenuVolume);
    // Lower-left corner at the pointer.
    const QPoint pointer = form.mapToGlobal(inWindow);
    QCOMPARE(form.MenuVolume->geometry().x(), pointer.x());
    // With the pointer at y 300 and a menu 50 high, the top must be at 250, and the menu's last
    // row is 299, just above the pointer.
    QCOMPARE(form.MenuVolume->geometry().y() + form.MenuVolume->height(), pointer.y());
    form.MenuVolume->close();
}

void WindowTest::contextMenuByKeyboard()
{
    const ShownPanel panel;
    QVERIFY(panel.active);
    TFormVolume &form = *panel.fixture.form;
    form.EditCDL->setFocus();
    QTimer::singleShot(2000, &form, [&form] {
        if (QWidget *const popup = QApplication::activePopupWidget(); popup && popup != form.MenuVolume)
            popup->close();
    });
    // What the window system sends for the menu key: a request at the focused component.
    const QPoint centre = form.EditCDL->rect().center();
    // The place of the menu is not compared here: for a keyboard request PointerMenu asks for the
    // pointer, which this test does not set.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, form.EditCDL->mapToGlobal(centre));
    QApplication::sendEvent(QApplication::focusWidget(), &request);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.MenuVolume);
    form.MenuVolume->close();
}

void WindowTest::shortcut_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("other");
    // Both items are named in each row, so the test also sees that the other one stays untouched.
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "MenuItemSave" << "MenuItemLoad";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << "MenuItemLoad" << "MenuItemSave";
}

void WindowTest::shortcut()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    QFETCH(QString, other);
    const ShownPanel panel;
    QVERIFY(panel.active);
    TFormVolume &form = *panel.fixture.form;
    // The spies have to exist before the key is pressed, as they record from their construction
    // on.
    QSignalSpy chosen(form.findChild<QAction *>(item), &QAction::triggered);
    QSignalSpy notChosen(form.findChild<QAction *>(other), &QAction::triggered);
    form.TrackBarWCenter->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    // Exactly one: if two actions shared the key, Qt would find the shortcut ambiguous and trigger
    // neither.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(notChosen.size(), 0);
    // The shortcut must work with the menu closed and must not open it.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(WindowTest)

#include "WindowTest.moc"
