// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/ProgramVersion.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/ScreenPlacement.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <set>

// The window definition: every component where it belongs, with its settings.
class LayoutTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // Qt Test calls a slot whose name ends in _data first, then runs the slot of the same name
    // once for each row that it added.
    void component_data();
    void component();
    // This guards the stacking order, which the geometry rows of component() can't show: two
    // overlapping widgets keep the same rectangles whichever of them is on top.
    void groupBoxesLieUnderneath();
    void window();
    void textArea();
    void menu();
    void pictures_data();
    void pictures();
    void windowPlace_data();
    void windowPlace();
    void popupPlace_data();
    void popupPlace();
};

namespace
{
// The background expected of the form and of every component that isn't an entry field.
const QColor Blue(0x1E, 0x90, 0xFF);
// The base colour expected of the text area alone; the read-only edits keep the system's base
// colour.
const QColor Salmon(0xE9, 0x96, 0x7A);

// A font as it must come out on screen. The tests compare it with QFontInfo, which reports the
// font actually matched and not the one asked for, so the DejaVu families must be installed where
// the tests run.
struct Face {
    QString family;
    int points;
    bool bold;
    bool italic;
};
const Face Sans{QStringLiteral("DejaVu Sans"), 9, false, false};
const Face SansBold{QStringLiteral("DejaVu Sans"), 9, true, false};
const Face SerifItalic{QStringLiteral("DejaVu Serif"), 10, false, true};
const Face SerifBoldItalic{QStringLiteral("DejaVu Serif"), 10, true, true};

// The slider columns; components of other kinds leave them at their defaults.
struct Track {
    // The rows fill this struct by position, so the order of the members matters: {Qt::Vertical,
    // 100, 5, TTrackBar::TicksLeft, 10, 5} means maximum 100, a tick every 5, a line step of 10
    // and a page step of 5.
    Qt::Orientation orientation = Qt::Vertical;
    int maximum = -1;
    int frequency = 0;
    int side = -1;
    int line = 0;
    int page = 0;
    bool selMode = false;
};

// Adds one row for component(). The name serves twice: as the row's tag and as the object name by
// which component() finds the widget.
void addRow(const char *name, const char *kind, const char *parent, QRect geometry, Qt::FocusPolicy focus, const Face &face,
            bool entryField, const Track &track = {})
{
    // The values must follow the order and types of the columns in component_data(), because Qt
    // Test checks each streamed value against its column. The enums are cast to int since their
    // columns are declared as int.
    QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent) << geometry << int(focus) << face.family
                        << face.points << face.bold << face.italic << entryField << int(track.orientation) << track.maximum
                        << track.frequency << track.side << track.line << track.page << track.selMode;
}

// Sliders are children of the form and not of the group box they appear in, so their geometry is
// in window coordinates.
void slider(const char *name, QRect geometry, Qt::FocusPolicy focus, Track track)
{
    addRow(name, "TTrackBar", "FormVolume", geometry, focus, SerifBoldItalic, false, track);
}

// Boxes are children of their group box, so their geometry counts from its corner: CheckBoxMasterL
// at (15, 20) in a group at (10, 1) lies at (25, 21) in the window.
void box(const char *name, const char *group, QRect geometry)
{
    addRow(name, "QCheckBox", group, geometry, Qt::StrongFocus, Sans, false);
}

// Marked as an entry field, so component() checks the base colour behind the text instead of the
// window colour.
void edit(const char *name, QRect geometry)
{
    addRow(name, "QLineEdit", "FormVolume", geometry, Qt::StrongFocus, Sans, true);
}

void group(const char *name, QRect geometry)
{
    addRow(name, "QGroupBox", "FormVolume", geometry, Qt::NoFocus, SansBold, false);
}

QRect at(int x, int y, int width, int height)
{
    return {x, y, width, height};
}
}

// One row for each component, tagged with its object name. A new named widget on the form needs a
// row here and also changes the total that window() expects.
void LayoutTest::component_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("entryField");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("selMode");

    // The Master, CD and AUX sliders take focus by a click only, while StrongFocus also lets the
    // Tab key reach a component.
    const auto click = Qt::ClickFocus;
    const auto tab = Qt::StrongFocus;
    // The ticks of a pair lie on its outer sides: left of the left slider and right of the right
    // one. A slider that stands alone has them on both sides.
    const Track ac97Left{Qt::Vertical, 31, 1, TTrackBar::TicksLeft, 1, 5};
    const Track ac97Right{Qt::Vertical, 31, 1, TTrackBar::TicksRight, 1, 5};
    const Track waveLeft{Qt::Vertical, 100, 5, TTrackBar::TicksLeft, 1, 5};
    const Track waveRight{Qt::Vertical, 100, 5, TTrackBar::TicksRight, 1, 5};
    const Track waveBoth{Qt::Vertical, 100, 5, TTrackBar::TicksBothSides, 1, 5};

    group("GroupBoxMaster", at(10, 1, 80, 270));
    slider("TrackBarMasterL", at(22, 51, 30, 180), click, ac97Left);
    // The two Master sliders overlap slightly: the left one covers x from 22 to 51 and this one
    // starts at 50. The CD and AUX pairs only touch.
    slider("TrackBarMasterR", at(50, 51, 30, 180), click, ac97Right);
    edit("EditMasterL", at(20, 239, 21, 22));
    edit("EditMasterR", at(60, 239, 21, 22));
    box("CheckBoxMasterL", "GroupBoxMaster", at(15, 20, 20, 20));
    box("CheckBoxMasterB", "GroupBoxMaster", at(35, 20, 20, 20));
    box("CheckBoxMasterR", "GroupBoxMaster", at(55, 20, 20, 20));

    group("GroupBoxCD", at(100, 1, 80, 270));
    slider("TrackBarCDL", at(110, 51, 30, 180), click, ac97Left);
    slider("TrackBarCDR", at(140, 51, 30, 180), click, ac97Right);
    edit("EditCDL", at(110, 239, 21, 22));
    edit("EditCDR", at(150, 239, 21, 22));
    box("CheckBoxCDL", "GroupBoxCD", at(15, 20, 20, 20));
    box("CheckBoxCDB", "GroupBoxCD", at(35, 20, 20, 20));
    box("CheckBoxCDR", "GroupBoxCD", at(55, 20, 20, 20));

    group("GroupBoxAUX", at(190, 1, 80, 270));
    slider("TrackBarAUXL", at(200, 51, 30, 180), click, ac97Left);
    slider("TrackBarAUXR", at(230, 51, 30, 180), click, ac97Right);
    edit("EditAUXL", at(200, 239, 21, 22));
    edit("EditAUXR", at(240, 239, 21, 22));
    box("CheckBoxAUXL", "GroupBoxAUX", at(15, 20, 20, 20));
    box("CheckBoxAUXB", "GroupBoxAUX", at(35, 20, 20, 20));
    box("CheckBoxAUXR", "GroupBoxAUX", at(55, 20, 20, 20));

    group("GroupBoxWFCRLFE", at(280, 1, 232, 290));
    // Written out because its line step is 10, where waveLeft has 1.
    slider("TrackBarWFrontL", at(290, 51, 30, 200), tab, {Qt::Vertical, 100, 5, TTrackBar::TicksLeft, 10, 5});
    slider("TrackBarWFrontR", at(320, 51, 30, 200), tab, waveRight);
    slider("TrackBarWCenter", at(350, 51, 50, 200), tab, waveBoth);
    slider("TrackBarWRearL", at(400, 51, 30, 200), tab, waveLeft);
    slider("TrackBarWRearR", at(430, 51, 30, 200), tab, waveRight);
    slider("TrackBarWLFE", at(460, 51, 50, 200), tab, waveBoth);
    edit("EditWFrontL", at(290, 259, 28, 22));
    edit("EditWFrontR", at(325, 259, 28, 22));
    edit("EditWCenter", at(363, 259, 28, 22));
    edit("EditWRearL", at(400, 259, 28, 22));
    edit("EditWRearR", at(436, 259, 28, 22));
    edit("EditWLFE", at(473, 259, 28, 22));
    box("CheckBoxWFrontB", "GroupBoxWFCRLFE", at(35, 20, 20, 20));
    box("CheckBoxWRearB", "GroupBoxWFCRLFE", at(145, 20, 20, 20));

    group("GroupBox3D", at(278, 300, 232, 121));
    box("CheckBoxEnable3D", "GroupBox3D", at(10, 78, 181, 33));
    // The labels belong to the group box but the depth slider to the form. In window coordinates
    // this label is at (278 + 13, 300 + 60) = (291, 360), under the left end of the slider, which
    // starts at x 290 and ends at y 360. Moving the group box therefore means moving the slider
    // too.
    addRow("Label0", "QLabel", "GroupBox3D", at(13, 60, 17, 20), Qt::NoFocus, Sans, false);
    addRow("Label3", "QLabel", "GroupBox3D", at(211, 60, 17, 20), Qt::NoFocus, Sans, false);
    // The only horizontal slider, and the only one with selMode set.
    slider("TrackBarEffectDepth", at(290, 328, 214, 33), tab, {Qt::Horizontal, 3, 1, TTrackBar::TicksBelow, 1, 5, true});

    addRow("MemoAbout", "QPlainTextEdit", "FormVolume", at(10, 280, 261, 141), Qt::StrongFocus, SerifItalic, true);
}

// Checks one component against its row: first what every widget has, then what its kind adds. Each
// row gets a panel of its own, so no row sees what another one did.
void LayoutTest::component()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(int, focus);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, entryField);

    const PanelFixture fixture;
    const auto *const widget = fixture.form->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    // QVERIFY leaves the function when it fails, so a misspelt or missing name ends here and the
    // pointer is not used below.
    QVERIFY(widget);
    // The class name must match exactly; a subclass with its own meta-object would fail.
    QCOMPARE(widget->metaObject()->className(), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(int(widget->focusPolicy()), focus);
    // Asks whether the widget would show if the form did, so it holds even while the form itself
    // is hidden.
    QVERIFY(widget->isVisibleTo(fixture.form.get()));
    QVERIFY(widget->isEnabled());

    const QFontInfo font = widget->fontInfo();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);

    // The form's own colours must not spill over into the text, which keeps the colours of the
    // desktop's palette.
    const QPalette &system = QApplication::palette();
    QCOMPARE(widget->palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
    QCOMPARE(widget->palette().color(QPalette::Text), system.color(QPalette::Text));
    // An entry field paints its text on Base, other widgets stand on Window, so each is checked by
    // the role that is seen.
    if (entryField)
        QCOMPARE(widget->palette().color(QPalette::Base), kind == QLatin1String("QPlainTextEdit") ? Salmon : system.color(QPalette::Base));
    else
        QCOMPARE(widget->palette().color(QPalette::Window), Blue);

    if (const auto *const edit = qobject_cast<const QLineEdit *>(widget)) {
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }
    if (const auto *const box = qobject_cast<const QCheckBox *>(widget)) {
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), box->objectName() == QLatin1String("CheckBoxEnable3D") ? QStringLiteral("Enable 3D effect") : QString());
    }
    if (const auto *const label = qobject_cast<const QLabel *>(widget)) {
        const bool isZero = label->objectName() == QLatin1String("Label0");
        QCOMPARE(label->text(), isZero ? QStringLiteral("0") : QStringLiteral("3"));
        // Only the horizontal part is compared; the mask drops the vertical flags.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, isZero ? Qt::AlignLeft : Qt::AlignHCenter);
    }

    const auto *const track = qobject_cast<const TTrackBar *>(widget);
    // Checked both ways: a slider row must find a TTrackBar, and any other row must not. The
    // slider columns are fetched only below, so their defaults in the other rows are never
    // compared.
    QCOMPARE(track != nullptr, kind == QLatin1String("TTrackBar"));
    if (track) {
        QFETCH(int, orientation);
        QFETCH(int, maximum);
        QFETCH(int, frequency);
        QFETCH(int, side);
        QFETCH(int, line);
        QFETCH(int, page);
        QFETCH(bool, selMode);
        QCOMPARE(int(track->orientation()), orientation);
        QCOMPARE(track->minimum(), 0);
        QCOMPARE(track->maximum(), maximum);
        QCOMPARE(track->value(), 0);
        QCOMPARE(track->tickFrequency(), frequency);
        QCOMPARE(int(track->tickSide()), side);
        QCOMPARE(track->singleStep(), line);
        QCOMPARE(track->pageStep(), page);
        QCOMPARE(track->selMode(), selMode);
    }
}

// Qt keeps sibling widgets in their parent's child list from bottom to top, so an index in that
// list tells which one is drawn over the other.
void LayoutTest::groupBoxesLieUnderneath()
{
    const PanelFixture fixture;
    const QObjectList &stack = fixture.form->children();
    // With no group box at all this stays at -1 and the check after the loop fails, so an empty
    // form can't pass.
    qsizetype highestGroup = -1;
    qsizetype lowestOther = stack.size();
    for (qsizetype i = 0; i < stack.size(); ++i) {
        // Actions and other plain objects have no place in the stack, and a child that is a window
        // of its own, such as a menu, isn't laid over the form.
        if (!stack[i]->isWidgetType() || static_cast<QWidget *>(stack[i])->isWindow())
            continue;
        if (qobject_cast<QGroupBox *>(stack[i]))
            highestGroup = i;
        else
            lowestOther = std::min(lowestOther, i);
    }
    QVERIFY(highestGroup >= 0);
    // The topmost group box must lie below the lowest other widget. Groups at 0 to 4 and the rest
    // from 5 on pass; a group at 6 above a slider at 5 fails.
    QVERIFY2(highestGroup < lowestOther, "every slider, edit and the text area lies over the group boxes");
}

void LayoutTest::window()
{
    const PanelFixture fixture;
    TFormVolume &form = *fixture.form;
    QCOMPARE(form.objectName(), QStringLiteral("FormVolume"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Creative SBLive 5.1 Tarvendoquil"));
    QCOMPARE(form.size(), QSize(523, 431));
    // Equal minimum and maximum sizes fix the window's size, which fits with the missing maximize
    // button below.
    QCOMPARE(form.minimumSize(), QSize(523, 431));
    QCOMPARE(form.maximumSize(), QSize(523, 431));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.palette().color(QPalette::Window), Blue);
    QVERIFY(!form.windowIcon().isNull());
    // The lists are compared in order, so the 32-pixel picture must come before the 64-pixel one.
    QCOMPARE(form.windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    QCOMPARE(form.PP.MasterL, 0);
    QVERIFY(!form.SettingAll);

    // Exactly the components of the definition, each once.
    std::set<QString> names;
    // Names starting with qt_ belong to helper widgets that Qt makes itself, as inside the text
    // area. Inserting a name twice reports false, which fails the test with that name.
    for (const QWidget *const child : form.findChildren<QWidget *>(Qt::FindChildrenRecursively)) {
        if (child->objectName().startsWith(QLatin1String("qt_")) || child->objectName().isEmpty())
            continue;
        QVERIFY2(names.insert(child->objectName()).second, qPrintable(child->objectName()));
    }
    QCOMPARE(names.size(), std::size_t(46));
}

void LayoutTest::textArea()
{
    const PanelFixture fixture;
    const QPlainTextEdit *const memo = fixture.form->MemoAbout;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(memo->frameShape() != QFrame::NoFrame);
    // The size check that follows must stay ahead of the indexing, since split() gives a single
    // entry for a text without line breaks.
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    // The definition's two lines come first; the start-up appends after them.
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines[0], QStringLiteral("Tarvendoquil, mixer panel for the Creative SB Live! 5.1"));
    // The trailing blank keeps a longer version from matching: "Version 1.2 " isn't the start of
    // "Version 1.25 ". Some text must also follow it.
    const QString versionLine = QStringLiteral("Version %1 ").arg(QLatin1String(ProgramVersion));
    QVERIFY2(lines[1].startsWith(versionLine), qPrintable(lines[1]));
    QVERIFY(lines[1].size() > versionLine.size());
}

void LayoutTest::menu()
{
    const PanelFixture fixture;
    TFormVolume &form = *fixture.form;
    // Compares the whole list, so an extra entry, a separator or another order fails.
    QCOMPARE(form.MenuVolume->actions(), (QList<QAction *>{form.MenuItemLoad, form.MenuItemSave}));
    const QFontInfo font(form.MenuVolume->font());
    QCOMPARE(font.family(), SansBold.family);
    QCOMPARE(font.pointSize(), 9);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
    const struct {
        QAction *item;
        const char *text;
        const char *key;
    } items[] = {{form.MenuItemLoad, "&Load", "Alt+L"}, {form.MenuItemSave, "&Save", "Alt+S"}};
    for (const auto &item : items) {
        QCOMPARE(item.item->text(), QString::fromLatin1(item.text));
        QCOMPARE(item.item->shortcut(), QKeySequence(QString::fromLatin1(item.key)));
        // A window shortcut works while the window that carries the action is active, which is why
        // the form must hold the items as well as the menu.
        QCOMPARE(item.item->shortcutContext(), Qt::WindowShortcut);
        QVERIFY(item.item->isShortcutVisibleInContextMenu());
        // The window carries the items too, so their keys work with the menu closed.
        QVERIFY(form.actions().contains(item.item));
    }
}

void LayoutTest::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("masked");
    // The directory macros must be string literals, since they are joined to the file name at
    // compile time. The pictures are read from the source tree, not from the program.
    QTest::newRow("window icon") << QStringLiteral(TARVENDOQUIL_UI_SOURCE_DIR "/WindowIcon.xpm") << true;
    QTest::newRow("image list") << QStringLiteral(TARVENDOQUIL_UI_SOURCE_DIR "/ImageListVolume.xpm") << false;
    QTest::newRow("program icon") << QStringLiteral(TARVENDOQUIL_APP_SOURCE_DIR "/tarvendoquil.xpm") << true;
}

void LayoutTest::pictures()
{
    QFETCH(QString, path);
    QFETCH(bool, masked);
    const PanelFixture fixture;
    // A file that is missing or can't be read gives a null image of size 0 x 0, so the size check
    // reports it.
    const QImage image(path);
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.hasAlphaChannel(), masked);
    // Counts the distinct colours of the pixels that show; fully transparent ones are left out.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                colours.insert(image.pixel(x, y));
    // Transparency takes one entry of a 16-colour palette, which leaves 15 for a masked picture.
    QVERIFY(colours.size() <= (masked ? 15u : 16u));
    QCOMPARE(fixture.form->ImageListVolume.size(), 1);
    QCOMPARE(fixture.form->ImageListVolume.front().size(), QSize(32, 32));
}

// The wanted place is (393, 206) from the screen's corner, for a window of 531 x 463, which is 8
// wider and 32 higher than the fixed size in window().
void LayoutTest::windowPlace_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("room to spare") << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QPoint(393, 206);
    // The window ends at 206 + 463 = 669, well above 984, so the smaller area changes nothing.
    QTest::newRow("panel at the bottom") << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 984) << QPoint(393, 206);
    // The free area starts at 220, below the wanted 206, so the window moves down to 220.
    QTest::newRow("panel at the top reaching the frame") << QRect(0, 0, 1280, 1024) << QRect(0, 220, 1280, 804) << QPoint(393, 220);
    // Here the window goes to the top although 206 + 463 = 669 would fit into 768, so the vertical
    // rule is not a plain clamp to the lower edge.
    QTest::newRow("too low a screen") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << QPoint(393, 0);
    // 393 + 531 = 924 is too wide for 800, so the window is moved left until it ends at the edge:
    // 800 - 531 = 269.
    QTest::newRow("too narrow a screen") << QRect(0, 0, 800, 1024) << QRect(0, 0, 800, 1024) << QPoint(269, 206);
    // The place counts from the screen's own corner: 1280 + 393 = 1673.
    QTest::newRow("second screen") << QRect(1280, 0, 1280, 1024) << QRect(1280, 0, 1280, 1024) << QPoint(1673, 206);
}

void LayoutTest::windowPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    // The leading colons are needed: inside the class the plain name finds this slot, which takes
    // no arguments, and hides the function under test.
    QCOMPARE(::windowPlace(screen, available, QSize(531, 463)), place);
}

void LayoutTest::popupPlace_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("place");
    // A 100 x 50 popup on a 1000 x 800 area.
    QTest::newRow("lower-left corner at the pointer") << QPoint(300, 400) << QPoint(300, 350);
    // With its lower edge at the pointer the popup would start at 20 - 50 = -30, so it is held at
    // 0 and covers the pointer's height.
    QTest::newRow("near the top") << QPoint(300, 20) << QPoint(300, 0);
    // 950 + 100 would pass the right edge at 1000, so the popup moves left to 900.
    QTest::newRow("near the right edge") << QPoint(950, 400) << QPoint(900, 350);
    QTest::newRow("at the left edge") << QPoint(0, 400) << QPoint(0, 350);
    // A pointer on the very lower edge needs no correction, since the popup opens upwards: 800 -
    // 50 = 750.
    QTest::newRow("at the bottom") << QPoint(300, 800) << QPoint(300, 750);
}

void LayoutTest::popupPlace()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, place);
    QCOMPARE(::popupPlace(pointer, QSize(100, 50), QRect(0, 0, 1000, 800)), place);
}

// The generated main() calls initMain() before it constructs the application object, then runs the
// slots.
QTEST_MAIN(LayoutTest)

#include "LayoutTest.moc"
