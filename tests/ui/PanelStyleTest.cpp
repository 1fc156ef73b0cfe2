// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/ColourContrast.h"
#include "ui/PanelStyle.h"
#include "ui/UnitVolume.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>

// The panel's own group-box frames, scroll bars and focus frames: where their
// lines and parts lie, and that they are painted in the palette's colours alone
// (the focus frame in a colour that stands out on the panel).
class PanelStyleTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void groupBoxFrameIsEtchedInsideTheBox_data();
    void groupBoxFrameIsEtchedInsideTheBox();
    void scrollBarPartsLieWhereTheGeometrySays_data();
    void scrollBarPartsLieWhereTheGeometrySays();
    void sliderPartsLieWhereTheGeometrySays_data();
    void sliderPartsLieWhereTheGeometrySays();
    void contrastRatio_data();
    void contrastRatio();
    void focusColourStandsOutOnAnyEntryField_data();
    void focusColourStandsOutOnAnyEntryField();
    void focusFrameInTheWindow_data();
    void focusFrameInTheWindow();
    void otherWindowsKeepTheChosenStyle();
};

namespace
{
// Room around the box, in the background colour, where no frame may reach.
constexpr int Around = 12;

// Writes a point for the failure messages, so that a failed check names the pixel to look at.
QString at(QPoint point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// The points of area whose pixel passes keep.
QList<QPoint> pointsWhere(const QImage &picture, const QRect &area, const std::function<bool(QRgb)> &keep)
{
    // Collected row by row from the top, each row from the left, so the first point in the list is
    // the topmost. The area has to lie within the picture.
    QList<QPoint> points;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (keep(picture.pixel(x, y)))
                points.append({x, y});
    return points;
}

QRect boundsOf(const QList<QPoint> &points)
{
    // An empty list leaves the rectangle null, and isValid() is then false. The tests use this to
    // ask whether anything of a kind was painted.
    QRect bounds;
    for (const QPoint &point : points)
        bounds |= QRect(point, QSize(1, 1));
    return bounds;
}

// The first point of the line from..to (one row or one column), outside
// skipped, whose pixel is not colour; none if there is none.
std::optional<QPoint> otherOnLine(const QImage &picture, QPoint from, QPoint to, const QColor &colour, const QRect &skipped)
{
    // A column steps down and a row steps to the right, so from must not lie below or to the right
    // of to: the loop ends only on meeting that very point. A line of one pixel works, as the end
    // is tested before the first step.
    const QPoint step(from.x() == to.x() ? 0 : 1, from.y() == to.y() ? 0 : 1);
    for (QPoint point = from;; point += step) {
        // A null rectangle contains no point, so passing QRect() as skipped checks the whole line.
        // The comparison is exact and leaves no room for blended edges.
        if (!skipped.contains(point) && picture.pixel(point) != colour.rgb())
            return point;
        if (point == to)
            return std::nullopt;
    }
}

// A macro and not a function, because QVERIFY2 has to return from the test itself and report the
// line of the check. Used in a lambda, it leaves just the lambda, and the caller must ask whether
// the test has failed.
#define VERIFY_LINE(picture, from, to, colour, skipped, what)                                                                         \
    do {                                                                                                                           \
        const std::optional<QPoint> other = otherOnLine(picture, from, to, colour, skipped);                                              \
        QVERIFY2(!other, qPrintable(QStringLiteral("%1 from %2 to %3 is not %4 at %5: %6")                                         \
                                        .arg(QLatin1String(what), at(from), at(to), QColor(colour).name(),                        \
                                             other ? at(*other) : QString(), other ? QColor(picture.pixel(*other)).name() : QString()))); \
    } while (false)

// The colour that most pixels of area have.
QRgb mostCommonColour(const QImage &picture, const QRect &area)
{
    // Counts each colour of the area and takes the one with the highest count. With a tie the
    // hash's order decides, so the area should have one colour that clearly prevails.
    QHash<QRgb, int> counts;
    for (const QPoint &point : pointsWhere(picture, area, [](QRgb) { return true; }))
        ++counts[picture.pixel(point)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > mostCount) {
            most = count.key();
            mostCount = count.value();
        }
    }
    return most;
}

// The pixels of the band, width pixels wide, along the inside of rect's edges.
QList<QPoint> bandAlong(const QRect &rect, int width)
{
    QList<QPoint> band;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (x < rect.left() + width || x > rect.right() - width || y < rect.top() + width || y > rect.bottom() - width)
                band.append({x, y});
    return band;
}

QPalette withColours(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    // Starts from the application's palette, so roles that are not named keep their usual colours.
    // setColor() without a group sets the active, inactive and disabled colours alike.
    QPalette palette = QApplication::palette();
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    return palette;
}
}

void PanelStyleTest::groupBoxFrameIsEtchedInsideTheBox_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPalette>("palette");
    // Dark and Light are chosen unlike the background, the text and each other, so the test can
    // tell a frame pixel by its colour alone. A new row has to keep them distinct.
    const QPalette blue = withColours({{QPalette::Window, QColor(30, 144, 255)}, {QPalette::Dark, QColor(40, 40, 120)},
                                       {QPalette::Light, QColor(250, 250, 210)}, {QPalette::WindowText, Qt::black}});
    const QPalette grey = withColours({{QPalette::Window, QColor(239, 239, 239)}, {QPalette::Dark, QColor(160, 0, 0)},
                                       {QPalette::Light, QColor(0, 160, 0)}, {QPalette::WindowText, Qt::black}});
    QTest::newRow("tall box, the panel's blue") << "Master" << false << QSize(80, 270) << blue;
    QTest::newRow("wide box, other colours") << "3D Effect" << false << QSize(232, 121) << grey;
    // A check box with its text stands in the caption here, so the frame has to leave room for
    // both.
    QTest::newRow("box with a check box") << "Enable" << true << QSize(120, 80) << grey;
    QTest::newRow("box without a caption") << "" << false << QSize(100, 60) << blue;
}

void PanelStyleTest::groupBoxFrameIsEtchedInsideTheBox()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QSize, size);
    QFETCH(QPalette, palette);
    // Declared before the widgets so that it is destroyed after them: setStyle() does not take
    // ownership, and the box must not outlive its style.
    PanelStyle style;
    QWidget around;
    // The box inherits the palette from its parent, so the frame and the margin around it are
    // drawn from the same set of colours.
    around.setPalette(palette);
    around.setAutoFillBackground(true);
    // A box of 80 by 270 lies at 12, 12 in a picture of 104 by 294. Anything the style paints
    // beyond the box would show in this margin.
    around.resize(size + QSize(2 * Around, 2 * Around));
    QGroupBox box(title, &around);
    box.setCheckable(checkable);
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setBold(true);
    box.setFont(font);
    box.setGeometry(QRect(QPoint(Around, Around), size));
    box.setStyle(&style);
    // grab() paints the widgets without showing them. RGB32 has no transparency, so a pixel can be
    // compared directly with QColor::rgb().
    const QImage picture = around.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Holds when a widget's pixel is one pixel of the picture. On a scaled display the coordinates
    // used below would not fit.
    QCOMPARE(picture.size(), around.size());

    const QColor dark = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    const QColor background = palette.color(QPalette::Window);
    const auto isFrame = [&](QRgb pixel) { return pixel == dark.rgb() || pixel == light.rgb(); };
    const QList<QPoint> framePoints = pointsWhere(picture, picture.rect(), isFrame);
    // The frame is found from what was painted, not taken from the style's metrics, so the checks
    // do not depend on the numbers the style uses.
    const QRect frame = boundsOf(framePoints);
    QVERIFY2(frame.isValid(), "no pixel in the Dark or the Light colour");
    QVERIFY2(box.geometry().contains(frame),
             qPrintable(QStringLiteral("the frame reaches from %1 to %2").arg(at(frame.topLeft()), at(frame.bottomRight()))));
    // Around the contents, without touching them.
    const QRect contents = box.contentsRect().translated(box.pos());
    // The frame is two lines thick, so its inside begins two pixels in from each edge. The
    // contents may fill that space but not reach into the lines.
    QVERIFY2(frame.adjusted(2, 2, -2, -2).contains(contents),
             qPrintable(QStringLiteral("the contents reach from %1 to %2").arg(at(contents.topLeft()), at(contents.bottomRight()))));

    // Everything else is the background, but for the caption (its text and check box).
    const QRect caption = boundsOf(pointsWhere(picture, picture.rect(), [&](QRgb pixel) { return !isFrame(pixel) && pixel != background.rgb(); }));
    // A check box counts as a caption even without text. A box with neither must show no pixel
    // beyond frame and background, which the comparison below demands.
    const bool hasCaption = !title.isEmpty() || checkable;
    QCOMPARE(caption.isValid(), hasCaption);
    // Where the lines may stop for the caption: within half a line of its text and a little.
    const int room = QFontMetrics(font).height() / 2 + 2;
    // A font line of 15 pixels would give 15 / 2 + 2 = 9 pixels of room on each side. Within it
    // the line checks accept a gap, since they skip these points.
    const QRect aroundCaption = caption.adjusted(-room, -room, room, room);
    if (hasCaption) {
        QVERIFY2(caption.bottom() < contents.top(), qPrintable(at(caption.bottomLeft())));
        // The top line runs at the caption's height, and no line crosses it.
        QVERIFY2(frame.top() > caption.top() && frame.top() + 1 < caption.bottom(),
                 qPrintable(QStringLiteral("the top line at %1, the caption from %2 to %3").arg(frame.top()).arg(caption.top()).arg(caption.bottom())));
        // Looked for one pixel beyond the caption as well, so a line that merely touches the text
        // is found too.
        const QList<QPoint> crossing = pointsWhere(picture, caption.adjusted(-1, -1, 1, 1), isFrame);
        QVERIFY2(crossing.isEmpty(), qPrintable(QStringLiteral("the frame crosses the caption at %1").arg(at(crossing.value(0)))));
    }

    // Etched all round: the Dark line outside, the Light one inside it, both
    // whole but where they make room for the caption.
    VERIFY_LINE(picture, frame.topLeft(), frame.topRight() - QPoint(1, 0), dark, aroundCaption, "the top's outer line");
    // Seen as a whole, the frame is a Dark rectangle with a Light one shifted by a pixel to the
    // right and down, Dark on top where they meet. With its right edge at 79, the Dark top line
    // ends at 78 and the Light one below it at 77.
    VERIFY_LINE(picture, frame.topLeft() + QPoint(1, 1), frame.topRight() - QPoint(2, -1), light, aroundCaption, "the top's inner line");
    VERIFY_LINE(picture, frame.topLeft() + QPoint(0, 1), frame.bottomLeft() - QPoint(0, 1), dark, aroundCaption, "the left side's outer line");
    VERIFY_LINE(picture, frame.topLeft() + QPoint(1, 2), frame.bottomLeft() + QPoint(1, -2), light, aroundCaption, "the left side's inner line");
    // On the right and at the bottom the shifted Light rectangle is the outer one, so the order of
    // the colours is reversed. The caption touches neither side, so nothing is skipped. The
    // top-right and bottom-left corner pixels belong to neither rectangle and are not checked.
    VERIFY_LINE(picture, frame.topRight() + QPoint(0, 1), frame.bottomRight(), light, QRect(), "the right side's outer line");
    VERIFY_LINE(picture, frame.topRight() + QPoint(-1, 0), frame.bottomRight() - QPoint(1, 1), dark, QRect(), "the right side's inner line");
    VERIFY_LINE(picture, frame.bottomLeft() + QPoint(1, 0), frame.bottomRight(), light, QRect(), "the bottom's outer line");
    VERIFY_LINE(picture, frame.bottomLeft() + QPoint(1, -1), frame.bottomRight() - QPoint(1, 1), dark, QRect(), "the bottom's inner line");
}

void PanelStyleTest::scrollBarPartsLieWhereTheGeometrySays_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("value");
    // The part held down by the mouse, or SC_None. The rows with a pressed part each press another
    // one, as every part has its own sunken look.
    QTest::addColumn<QStyle::SubControl>("pressed");
    QTest::newRow("vertical, at the top") << Qt::Vertical << Qt::LeftToRight << 0 << QStyle::SC_None;
    QTest::newRow("horizontal, half-way") << Qt::Horizontal << Qt::LeftToRight << 13 << QStyle::SC_None;
    // Mirrored: the first button is now at the right end, and the arrows have to follow.
    QTest::newRow("horizontal, right to left") << Qt::Horizontal << Qt::RightToLeft << 13 << QStyle::SC_None;
    QTest::newRow("down button pressed") << Qt::Vertical << Qt::LeftToRight << 20 << QStyle::SC_ScrollBarAddLine;
    QTest::newRow("left button pressed") << Qt::Horizontal << Qt::LeftToRight << 5 << QStyle::SC_ScrollBarSubLine;
    QTest::newRow("slider pressed") << Qt::Vertical << Qt::LeftToRight << 10 << QStyle::SC_ScrollBarSlider;
    QTest::newRow("page pressed") << Qt::Horizontal << Qt::LeftToRight << 0 << QStyle::SC_ScrollBarAddPage;
}

void PanelStyleTest::scrollBarPartsLieWhereTheGeometrySays()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, value);
    QFETCH(QStyle::SubControl, pressed);
    // Five colours, no two alike, so that each pixel tells which palette role painted it.
    const QColor button(220, 220, 220);
    const QColor light(255, 255, 240);
    const QColor dark(100, 90, 90);
    const QColor midlight(180, 200, 220);
    const QColor buttonText(0, 0, 60);
    PanelStyle style;
    // Filled in by hand, as no scroll bar widget exists in this test. The style is given a null
    // widget and has to draw from the option alone.
    QStyleOptionSlider bar;
    bar.palette = withColours({{QPalette::Button, button}, {QPalette::Light, light}, {QPalette::Dark, dark},
                               {QPalette::Midlight, midlight}, {QPalette::ButtonText, buttonText}});
    bar.rect = QRect(QPoint(), orientation == Qt::Vertical ? QSize(14, 125) : QSize(245, 14));
    bar.direction = direction;
    bar.orientation = orientation;
    // The orientation is told twice, in its own field and as a state flag, as a real scroll bar
    // does.
    bar.state = QStyle::State_Enabled | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    bar.minimum = 0;
    bar.maximum = 20;
    bar.pageStep = 8;
    bar.singleStep = 1;
    bar.sliderPosition = bar.sliderValue = value;
    bar.subControls = QStyle::SC_All;
    bar.activeSubControls = pressed;
    // Sunken says that something is pressed, and activeSubControls says which part. The style
    // needs both to tell the pressed part from the others.
    if (pressed != QStyle::SC_None)
        bar.state |= QStyle::State_Sunken;

    // Painted over a colour that no part has, so that a pixel left out shows.
    QImage picture(bar.rect.size(), QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    {
        // The block ends the painter before the picture is read.
        QPainter painter(&picture);
        style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, nullptr);
    }
    const QList<QRgb> paletteColours{button.rgb(), light.rgb(), dark.rgb(), midlight.rgb(), buttonText.rgb()};
    // Finds magenta left by an unpainted spot as well as any shade between two palette colours, so
    // smoothed edges fail here too.
    const QList<QPoint> others = pointsWhere(picture, picture.rect(), [&](QRgb pixel) { return !paletteColours.contains(pixel); });
    QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("%1 pixels in no palette colour, the first at %2: %3")
                                              .arg(others.size())
                                              .arg(at(others.value(0)), QColor(picture.pixel(others.value(0))).name())));

    // Takes the places from the same style and the same option as the drawing. Mouse clicks go by
    // these rectangles, so what is painted has to agree with them.
    const auto area = [&](QStyle::SubControl part) { return style.subControlRect(QStyle::CC_ScrollBar, &bar, part, nullptr); };
    // A raised panel has its Light edge at the top and the left, a sunken one at the bottom and the right.
    const auto verifyPanel = [&](QStyle::SubControl part, const char *what) {
        const QRect place = area(part);
        // A part of 4 pixels or less would leave too little between its edges for the checks that
        // follow.
        QVERIFY2(place.width() > 4 && place.height() > 4, what);
        const bool sunken = part == pressed;
        const QColor topLeft = sunken ? dark : light;
        const QColor bottomRight = sunken ? light : dark;
        // Each edge stops one pixel short of the corners, where a light and a dark edge meet: for
        // columns 0 to 13, that is 1 to 12.
        VERIFY_LINE(picture, place.topLeft() + QPoint(1, 0), place.topRight() - QPoint(1, 0), topLeft, QRect(), what);
        VERIFY_LINE(picture, place.topLeft() + QPoint(0, 1), place.bottomLeft() - QPoint(0, 1), topLeft, QRect(), what);
        VERIFY_LINE(picture, place.bottomLeft() + QPoint(1, 0), place.bottomRight() - QPoint(1, 0), bottomRight, QRect(), what);
        VERIFY_LINE(picture, place.topRight() + QPoint(0, 1), place.bottomRight() - QPoint(0, 1), bottomRight, QRect(), what);
    };
    verifyPanel(QStyle::SC_ScrollBarSlider, "the slider");
    // A failure in verifyPanel() left only the lambda, so the test has to stop here by itself. The
    // same question follows each button below.
    if (QTest::currentTestFailed())
        return;
    // Without its one-pixel edge the slider is plain Button colour, pressed or not.
    const QRect slider = area(QStyle::SC_ScrollBarSlider).adjusted(1, 1, -1, -1);
    QVERIFY(pointsWhere(picture, slider, [&](QRgb pixel) { return pixel != button.rgb(); }).isEmpty());

    // Each arrow points away from the middle of the bar, towards the end that
    // its button scrolls to: its tip is narrower than its base.
    const bool across = orientation == Qt::Horizontal;
    for (const QStyle::SubControl part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const char *const what = part == QStyle::SC_ScrollBarSubLine ? "the first button" : "the second button";
        verifyPanel(part, what);
        if (QTest::currentTestFailed())
            return;
        const QRect place = area(part);
        // The edge is left out of the search, so the arrow is whatever has the ButtonText colour
        // on the button's face.
        const QList<QPoint> arrow = pointsWhere(picture, place.adjusted(1, 1, -1, -1), [&](QRgb pixel) { return pixel == buttonText.rgb(); });
        const QRect arrowBounds = boundsOf(arrow);
        // One pixel further in than the edge: the arrow must exist and keep a pixel of free face
        // around it.
        QVERIFY2(arrowBounds.isValid() && place.adjusted(2, 2, -2, -2).contains(arrowBounds), what);
        // The first button points to the start, and a horizontal bar from right to left turns this
        // round. For the first button of such a bar, true != true gives false, and its tip is
        // looked for at the right.
        const bool towardsStart = (part == QStyle::SC_ScrollBarSubLine) != (across && direction == Qt::RightToLeft);
        // Counts the arrow's pixels in one column of a horizontal bar or one row of a vertical
        // one, which is its width at that point.
        const auto acrossAt = [&](int along) {
            return std::count_if(arrow.begin(), arrow.end(), [&](QPoint point) { return (across ? point.x() : point.y()) == along; });
        };
        const int first = across ? arrowBounds.left() : arrowBounds.top();
        const int last = across ? arrowBounds.right() : arrowBounds.bottom();
        // Tip and base are the two outermost lines of the arrow, and the direction decides which
        // is which. An arrow pointing the wrong way has the wider line at its tip and fails below.
        const auto tip = acrossAt(towardsStart ? first : last);
        const auto base = acrossAt(towardsStart ? last : first);
        QVERIFY2(tip < base, qPrintable(QStringLiteral("%1: %2 pixels at the tip, %3 at the base").arg(QLatin1String(what)).arg(tip).arg(base)));
    }

    // The groove between the parts, Dark while a page is pressed there.
    for (const QStyle::SubControl page : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage}) {
        const QColor groove = page == pressed ? dark : midlight;
        // A page without any area gives no points and passes, so a slider at either end needs no
        // case of its own.
        const QList<QPoint> other = pointsWhere(picture, area(page), [&](QRgb pixel) { return pixel != groove.rgb(); });
        QVERIFY2(other.isEmpty(), qPrintable(QStringLiteral("the page is not %1 at %2").arg(groove.name(), at(other.value(0)))));
    }
}

void PanelStyleTest::sliderPartsLieWhereTheGeometrySays_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<QSlider::TickPosition>("ticks");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("selection");
    // The window's shapes: Master, the wave sliders, centre and LFE, the 3D depth.
    QTest::newRow("vertical, ticks left, at the minimum") << QRect(0, 0, 30, 180) << Qt::Vertical << 31 << 0 << QSlider::TicksLeft << 1 << false;
    QTest::newRow("vertical, ticks right, in the middle") << QRect(0, 0, 30, 200) << Qt::Vertical << 100 << 37 << QSlider::TicksRight << 5 << false;
    QTest::newRow("vertical, ticks on both sides, at the maximum") << QRect(0, 0, 50, 200) << Qt::Vertical << 100 << 100
                                                                   << QSlider::TicksBothSides << 5 << false;
    QTest::newRow("horizontal, ticks below, highlighted") << QRect(0, 0, 214, 33) << Qt::Horizontal << 3 << 2 << QSlider::TicksBelow << 1 << true;
    QTest::newRow("horizontal, highlighted at the minimum") << QRect(0, 0, 214, 33) << Qt::Horizontal << 3 << 0 << QSlider::TicksBelow << 1 << true;
    QTest::newRow("horizontal, ticks above, highlighted at the maximum") << QRect(0, 0, 214, 33) << Qt::Horizontal << 3 << 3
                                                                         << QSlider::TicksAbove << 1 << true;
    QTest::newRow("vertical, no ticks, highlighted") << QRect(0, 0, 30, 200) << Qt::Vertical << 100 << 64 << QSlider::NoTicks << 5 << true;
    // Somewhere other than at the painter's origin, with ticks that do not reach the maximum.
    QTest::newRow("vertical, away from the origin") << QRect(7, 5, 40, 150) << Qt::Vertical << 31 << 12 << QSlider::TicksBothSides << 7 << false;
    QTest::newRow("horizontal, away from the origin") << QRect(11, 4, 120, 33) << Qt::Horizontal << 10 << 4 << QSlider::TicksAbove << 3 << true;
}

void PanelStyleTest::sliderPartsLieWhereTheGeometrySays()
{
    QFETCH(QRect, rect);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(QSlider::TickPosition, ticks);
    QFETCH(int, interval);
    QFETCH(bool, selection);
    const QColor window(30, 144, 255);
    const QColor base(250, 250, 250);
    const QColor light(255, 255, 200);
    const QColor dark(20, 40, 100);
    const QColor button(200, 200, 200);
    const QColor windowText(0, 0, 0);
    const QColor highlight(200, 30, 60);
    PanelStyle style;
    const bool vertical = orientation == Qt::Vertical;
    QStyleOptionSlider slider;
    slider.palette = withColours({{QPalette::Window, window}, {QPalette::Base, base}, {QPalette::Light, light}, {QPalette::Dark, dark},
                                  {QPalette::Button, button}, {QPalette::WindowText, windowText}, {QPalette::Highlight, highlight}});
    slider.rect = rect;
    slider.orientation = orientation;
    slider.state = QStyle::State_Enabled | (vertical ? QStyle::State_None : QStyle::State_Horizontal);
    slider.minimum = 0;
    slider.maximum = maximum;
    slider.sliderPosition = slider.sliderValue = position;
    slider.singleStep = 1;
    slider.pageStep = 5;
    // Vertical sliders grow upwards.
    slider.upsideDown = vertical;
    slider.tickPosition = ticks;
    slider.tickInterval = interval;
    slider.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    if (selection)
        slider.subControls |= PanelStyle::SC_SliderSelection;

    // Painted over a colour that no part has, so that a pixel left out or painted beyond the slider shows.
    QImage picture(rect.bottomRight().x() + 9, rect.bottomRight().y() + 9, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    {
        QPainter painter(&picture);
        style.drawComplexControl(QStyle::CC_Slider, &slider, &painter, nullptr);
    }
    const QList<QRgb> paletteColours{window.rgb(), base.rgb(), light.rgb(), dark.rgb(), button.rgb(), windowText.rgb(), highlight.rgb()};
    const QList<QPoint> outside = pointsWhere(picture, picture.rect(), [&](QRgb pixel) { return pixel != QColor(Qt::magenta).rgb(); });
    QVERIFY2(rect.contains(boundsOf(outside)), qPrintable(QStringLiteral("painted up to %1").arg(at(boundsOf(outside).bottomRight()))));
    const QList<QPoint> others = pointsWhere(picture, rect, [&](QRgb pixel) { return !paletteColours.contains(pixel); });
    QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("%1 pixels in no palette colour, the first at %2").arg(others.size()).arg(at(others.value(0)))));

    // Measured along the track (from its top or left) and across it.
    const auto alongOf = [&](QPoint point) { return vertical ? point.y() : point.x(); };
    const auto acrossOf = [&](QPoint point) { return vertical ? point.x() : point.y(); };
    const auto lengthOf = [&](const QRect &area) { return vertical ? area.height() : area.width(); };
    const auto breadthOf = [&](const QRect &area) { return vertical ? area.width() : area.height(); };
    const auto point = [&](int along, int across) { return vertical ? QPoint(across, along) : QPoint(along, across); };
    const auto thumbAt = [&](int at) {
        QStyleOptionSlider moved(slider);
        moved.sliderPosition = moved.sliderValue = at;
        return style.subControlRect(QStyle::CC_Slider, &moved, QStyle::SC_SliderHandle, nullptr);
    };
    const auto centreOf = [&](const QRect &thumb) { return alongOf(thumb.topLeft()) + PanelStyle::ThumbLength / 2; };

    // The thumb: a small raised panel in the Button colour, in the middle across the track.
    const QRect thumb = style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle, nullptr);
    QCOMPARE(lengthOf(thumb), PanelStyle::ThumbLength);
    QCOMPARE(breadthOf(thumb), PanelStyle::ThumbBreadth);
    QCOMPARE(acrossOf(thumb.topLeft()) - acrossOf(rect.topLeft()), (breadthOf(rect) - PanelStyle::ThumbBreadth) / 2);
    VERIFY_LINE(picture, thumb.topLeft() + QPoint(1, 0), thumb.topRight() - QPoint(1, 0), light, QRect(), "the thumb's top");
    VERIFY_LINE(picture, thumb.topLeft() + QPoint(0, 1), thumb.bottomLeft() - QPoint(0, 1), light, QRect(), "the thumb's left side");
    VERIFY_LINE(picture, thumb.bottomLeft() + QPoint(1, 0), thumb.bottomRight() - QPoint(1, 0), dark, QRect(), "the thumb's bottom");
    VERIFY_LINE(picture, thumb.topRight() + QPoint(0, 1), thumb.bottomRight() - QPoint(0, 1), dark, QRect(), "the thumb's right side");
    QVERIFY(pointsWhere(picture, thumb.adjusted(1, 1, -1, -1), [&](QRgb pixel) { return pixel != button.rgb(); }).isEmpty());

    // The minimum at the bottom or the left, the maximum at the other end, each
    // Margin short of the end; the positions between spread evenly.
    const QRect atMinimum = thumbAt(0);
    const QRect atMaximum = thumbAt(maximum);
    const QRect &first = vertical ? atMaximum : atMinimum; // nearer the top or the left
    const QRect &last = vertical ? atMinimum : atMaximum;
    QCOMPARE(alongOf(first.topLeft()), alongOf(rect.topLeft()) + PanelStyle::Margin);
    QCOMPARE(alongOf(last.bottomRight()), alongOf(rect.bottomRight()) - PanelStyle::Margin);
    const double share = double(position) / maximum;
    const double expected = centreOf(atMinimum) + share * (centreOf(atMaximum) - centreOf(atMinimum));
    QVERIFY2(std::abs(centreOf(thumb) - expected) <= 1.0, qPrintable(QStringLiteral("the thumb's centre at %1, not near %2").arg(centreOf(thumb)).arg(expected)));
    // The area it moves in holds it at either end.
    const QRect groove = style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove, nullptr);
    QVERIFY(groove.contains(atMinimum) && groove.contains(atMaximum));

    // The groove: sunken, GrooveBreadth wide in the middle across the track,
    // from the thumb's centre at one end to its centre at the other.
    const int middle = acrossOf(rect.topLeft()) + breadthOf(rect) / 2;
    const int grooveStart = centreOf(first);
    const int grooveEnd = centreOf(last);
    const int grooveSide = middle - PanelStyle::GrooveBreadth / 2;
    const int grooveOtherSide = grooveSide + PanelStyle::GrooveBreadth - 1;
    // Its edges along the track: Dark on the top or left, Light on the bottom or right, but under the thumb.
    VERIFY_LINE(picture, point(grooveStart + 1, grooveSide), point(grooveEnd - 1, grooveSide), dark, thumb, "the groove's first side");
    VERIFY_LINE(picture, point(grooveStart + 1, grooveOtherSide), point(grooveEnd - 1, grooveOtherSide), light, thumb, "the groove's second side");
    // Its ends: Dark at the top or left, Light at the bottom or right; the
    // Highlight, where asked, runs from the minimum's end over that end's line.
    const bool highlighted = selection && position > 0;
    const QColor firstEnd = highlighted && !vertical ? highlight : dark;
    const QColor lastEnd = highlighted && vertical ? highlight : light;
    VERIFY_LINE(picture, point(grooveStart, grooveSide + 1), point(grooveStart, grooveOtherSide - 1), firstEnd, thumb,
                "the groove's first end");
    VERIFY_LINE(picture, point(grooveEnd, grooveSide + 1), point(grooveEnd, grooveOtherSide - 1), lastEnd, thumb, "the groove's second end");
    // Inside it the Base colour, or the Highlight from the minimum to the thumb's centre where asked.
    const int thumbCentre = centreOf(thumb);
    for (int along = grooveStart + 1; along < grooveEnd; ++along) {
        const bool towardsMinimum = vertical ? along >= thumbCentre : along <= thumbCentre;
        const QColor inside = highlighted && towardsMinimum ? highlight : base;
        VERIFY_LINE(picture, point(along, grooveSide + 1), point(along, grooveOtherSide - 1), inside, thumb, "inside the groove");
    }
    QCOMPARE(pointsWhere(picture, rect, [&](QRgb pixel) { return pixel == highlight.rgb(); }).isEmpty(), !highlighted);

    // The ticks: TickLength long, one pixel clear of the thumb's sides, on the
    // asked sides alone, one at the thumb's centre for each interval from the minimum.
    QList<QPoint> expectedTicks;
    const int thumbSide = acrossOf(thumb.topLeft());
    const int thumbOtherSide = thumbSide + PanelStyle::ThumbBreadth - 1;
    for (int at = 0; at <= maximum; at += interval) {
        for (int length = 0; length < PanelStyle::TickLength; ++length) {
            if ((ticks & QSlider::TicksAbove) != 0)
                expectedTicks << point(centreOf(thumbAt(at)), thumbSide - 2 - length);
            if ((ticks & QSlider::TicksBelow) != 0)
                expectedTicks << point(centreOf(thumbAt(at)), thumbOtherSide + 2 + length);
        }
    }
    QList<QPoint> drawnTicks = pointsWhere(picture, rect, [&](QRgb pixel) { return pixel == windowText.rgb(); });
    const auto byPlace = [](QPoint one, QPoint other) { return std::pair(one.y(), one.x()) < std::pair(other.y(), other.x()); };
    std::sort(expectedTicks.begin(), expectedTicks.end(), byPlace);
    std::sort(drawnTicks.begin(), drawnTicks.end(), byPlace);
    QCOMPARE(drawnTicks, expectedTicks);
    // Everything else is the Window colour.
    const QRect grooveArea(point(grooveStart, grooveSide), point(grooveEnd, grooveOtherSide));
    const QList<QPoint> stray = pointsWhere(picture, rect, [&](QRgb pixel) { return pixel != window.rgb() && pixel != windowText.rgb(); });
    const auto elsewhere = std::find_if(stray.begin(), stray.end(), [&](QPoint at) { return !thumb.contains(at) && !grooveArea.normalized().contains(at); });
    QVERIFY2(elsewhere == stray.end(), qPrintable(at(*elsewhere)));

    // What a press hits: the thumb, the area it moves in, or nothing.
    QCOMPARE(style.hitTestComplexControl(QStyle::CC_Slider, &slider, thumb.center(), nullptr), QStyle::SC_SliderHandle);
    const int away = std::abs(thumbCentre - grooveStart) > std::abs(thumbCentre - grooveEnd) ? grooveStart : grooveEnd;
    QCOMPARE(style.hitTestComplexControl(QStyle::CC_Slider, &slider, point(away, middle), nullptr), QStyle::SC_SliderGroove);
    QCOMPARE(style.hitTestComplexControl(QStyle::CC_Slider, &slider, rect.topLeft(), nullptr), QStyle::SC_None);
}

void PanelStyleTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05, so white and black
    // give 1.05 / 0.05 = 21, the highest there is. The next row swaps them, as the order must not
    // matter.
    QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white and black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(30, 144, 255) << QColor(30, 144, 255) << 1.0;
    // The panel's blue has a relative luminance of 0.2744.
    QTest::newRow("blue and black") << QColor(30, 144, 255) << QColor(Qt::black) << 6.49;
    // With the luminance of 0.2744, black gives 0.3244 / 0.05 = 6.49 and white 1.05 / 0.3244 =
    // 3.24.
    QTest::newRow("blue and white") << QColor(30, 144, 255) << QColor(Qt::white) << 3.24;
    // Mid grey, 118, is the darkest grey with 4.5:1 against white.
    QTest::newRow("grey 118 and white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
}

void PanelStyleTest::contrastRatio()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // The expected numbers are rounded to two places, hence the tolerance. The colons call the
    // free function, as the test method has the same name.
    QVERIFY2(std::abs(::contrastRatio(one, other) - ratio) < 0.01, qPrintable(QString::number(::contrastRatio(one, other))));
}

void PanelStyleTest::focusColourStandsOutOnAnyEntryField_data()
{
    QTest::addColumn<QColor>("base");
    // The fields run from white to black with greys and colours between, because no single frame
    // colour suits them all: white vanishes on the first and black on the last.
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("light grey") << QColor(239, 239, 239);
    QTest::newRow("mid grey") << QColor(128, 128, 128);
    QTest::newRow("dark grey") << QColor(42, 42, 42);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("the panel's blue") << QColor(30, 144, 255);
    QTest::newRow("salmon") << QColor(233, 150, 122);
    QTest::newRow("dark blue") << QColor(0, 0, 128);
}

void PanelStyleTest::focusColourStandsOutOnAnyEntryField()
{
    QFETCH(QColor, base);
    // Just the Base role differs from the application's palette, so the answer has to come from
    // the field's own colour.
    const QColor colour = PanelStyle::focusFrameColour(withColours({{QPalette::Base, base}}));
    // The frame lies between the field and the panel, so it needs 3:1 against both. On a white
    // field black would do, with 21 and 6.49; on a black one white would, with 21 and 3.24.
    QVERIFY2(::contrastRatio(colour, base) >= 3.0, qPrintable(colour.name()));
    QVERIFY2(::contrastRatio(colour, QColor(30, 144, 255)) >= 3.0, qPrintable(colour.name()));
}

void PanelStyleTest::focusFrameInTheWindow_data()
{
    QTest::addColumn<QString>("component");
    // How much of the component's right side the window shows a sibling over.
    QTest::addColumn<int>("covered");
    QTest::newRow("a wave slider") << "TrackBarWFrontR" << 0;
    // The Master pair overlap by two pixels, the right slider on top.
    QTest::newRow("the left Master slider") << "TrackBarMasterL" << 2;
    QTest::newRow("the right Master slider") << "TrackBarMasterR" << 0;
    QTest::newRow("the depth slider") << "TrackBarEffectDepth" << 0;
    QTest::newRow("a switch box") << "CheckBoxMasterR" << 0;
    QTest::newRow("a link box") << "CheckBoxWRearB" << 0;
    QTest::newRow("the 3D box") << "CheckBoxEnable3D" << 0;
    QTest::newRow("a level box") << "EditMasterL" << 0;
    QTest::newRow("a wave level box") << "EditWLFE" << 0;
}

void PanelStyleTest::focusFrameInTheWindow()
{
    QFETCH(QString, component);
    QFETCH(int, covered);
    const PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.show();
    // A widget gets the focus only in an active window, so the test waits for that before it sets
    // any.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *const target = form.findChild<QWidget *>(component);
    QVERIFY(target);
    // Check boxes lie in group boxes, so the place is mapped to the window. The covered columns
    // are taken off at the right: the left Master slider, at 22 and 30 wide, is checked from 22 to
    // 49.
    const QRect place = QRect(target->mapTo(&form, QPoint()), target->size()).adjusted(0, 0, -covered, 0);
    const int width = PanelStyle::FocusFrameWidth;

    // Elsewhere first: the component without the focus has no such frame.
    form.MemoAbout->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(form.MemoAbout->hasFocus());
    // The picture for comparison, taken while the text area has the focus, which is no row's
    // component.
    const QImage without = form.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Set as if by the Tab key. setFocus() works whatever the focus policy, so this also reaches
    // the Master sliders, which Tab skips.
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // A solid frame along the component's edges: every pixel of the band in one colour.
    const QList<QPoint> band = bandAlong(place, width);
    // The colour is taken from the picture and not asked of the style. The first point of the band
    // sets it, and the others have to match.
    const QRgb frame = picture.pixel(band.front());
    const auto other = std::find_if(band.begin(), band.end(), [&](QPoint point) { return picture.pixel(point) != frame; });
    QVERIFY2(other == band.end(), qPrintable(QStringLiteral("the frame is %1 at %2 but %3 at %4")
                                                 .arg(QColor(frame).name(), at(band.front()), QColor(picture.pixel(*other)).name(), at(*other))));
    // One differing pixel is enough: it shows that the band was not already in this colour before
    // the focus came.
    QVERIFY2(std::any_of(band.begin(), band.end(), [&](QPoint point) { return without.pixel(point) != frame; }),
             "the frame is there without the focus too");

    // It stands out against the panel's blue and the edits' background, both as the window shows them.
    const QColor blue = picture.pixel(275, 150);
    // The point lies in the gap between the AUX group, which ends at column 269, and the wave
    // group, which begins at 280, so it shows the bare panel. A change of the layout may need
    // another point.
    QCOMPARE(blue, QColor(30, 144, 255));
    const QRect unfocusedEdit(form.EditWRearR->mapTo(&form, QPoint()), form.EditWRearR->size());
    // The edit chosen is no row's component, so it never has the focus here. Three pixels are cut
    // off for its own border, and the most frequent colour passes over the digits in it.
    const QColor entryField = mostCommonColour(picture, unfocusedEdit.adjusted(3, 3, -3, -3));
    QCOMPARE(entryField, form.EditWRearR->palette().color(QPalette::Base));
    QVERIFY2(::contrastRatio(QColor(frame), blue) >= 3.0, qPrintable(QColor(frame).name()));
    QVERIFY2(::contrastRatio(QColor(frame), entryField) >= 3.0, qPrintable(QColor(frame).name()));
}

// The window gives the whole application the panel's style, once: its own
// components paint in the panel's way, another window, such as a message box
// beside it, as the application's chosen style paints it.
void PanelStyleTest::otherWindowsKeepTheChosenStyle()
{
    const PanelFixture panel;
    const auto *const style = qobject_cast<const PanelStyle *>(QApplication::style());
    QVERIFY(style);
    for (const QWidget *const component : panel.form->findChildren<QWidget *>())
        QVERIFY2(!component->testAttribute(Qt::WA_SetStyle), qPrintable(component->objectName()));

    // A window of the parts that the panel paints its own way: a group box, an
    // edit with the focus, a check box, a scroll bar; with each part given the
    // style, or left to the application's.
    const auto grabbed = [](QStyle *own) {
        QWidget window;
        window.resize(220, 140);
        QGroupBox group(QStringLiteral("Group"), &window);
        group.setGeometry(10, 10, 200, 90);
        QLineEdit edit(QStringLiteral("text"), &group);
        edit.setGeometry(10, 25, 80, 24);
        QCheckBox box(QStringLiteral("Box"), &group);
        box.setGeometry(100, 25, 80, 24);
        QScrollBar bar(Qt::Horizontal, &window);
        bar.setGeometry(10, 110, 200, 16);
        if (own) {
            for (QWidget *const part : std::initializer_list<QWidget *>{&window, &group, &edit, &box, &bar})
                part->setStyle(own);
        }
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return QImage();
        edit.setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([&] { return edit.hasFocus(); }))
            return QImage();
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const std::unique_ptr<QStyle> chosen(QStyleFactory::create(style->baseStyle()->name()));
    QVERIFY(chosen);
    const QImage asTheApplication = grabbed(nullptr);
    QVERIFY(!asTheApplication.isNull());
    QCOMPARE(asTheApplication, grabbed(chosen.get()));
    // The panel's own way differs there, so the comparison above can tell them apart.
    PanelStyle everywhere;
    QVERIFY(grabbed(&everywhere) != asTheApplication);
}

QTEST_MAIN(PanelStyleTest)

#include "PanelStyleTest.moc"
