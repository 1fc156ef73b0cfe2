// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/PanelStyle.h"

#include "ui/ColourContrast.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QSlider>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <utility>

namespace
{
// Room between a caption and the frame's lines.
constexpr int CaptionRoom = 2;

// The sides of rect, one pixel wide, but for what lies in clear. A flat frame
// has its top side only.
void drawOutline(QPainter &painter, const QRect &rect, const QBrush &brush, const QRect &clear, bool flat)
{
    // Taking clear out of a side can leave two pieces: a top line over x 0 to 99 with clear over
    // 10 to 39 is filled from 0 to 9 and from 40 to 99. A null clear takes nothing away.
    const auto fill = [&](const QRect &side) {
        for (const QRect &part : QRegion(side).subtracted(QRegion(clear)))
            painter.fillRect(part, brush);
    };
    fill(QRect(rect.left(), rect.top(), rect.width(), 1));
    if (flat)
        return;
    fill(QRect(rect.left(), rect.bottom(), rect.width(), 1));
    // The upright sides leave out the first and last row, which the top and bottom lines have
    // filled already: 18 rows in a frame 20 high.
    fill(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2));
    fill(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2));
}

// An arrow pointing up, turned by angle degrees, in the middle of area.
void drawArrow(QPainter &painter, const QRect &area, qreal angle, const QBrush &brush)
{
    // A quarter of the shorter side, but at least 2, so the arrow stays visible in a small button.
    // In a 16 by 16 area half is 4, and the arrow is 8 wide and 4 high.
    const qreal half = std::max(2, std::min(area.width(), area.height()) / 4);
    const QPolygonF up{{-half, half / 2}, {half, half / 2}, {0, -half / 2}};
    // The rotation acts on the points first, about the origin that the arrow is built around, and
    // the move to the middle of the area follows. In the other order the arrow would swing out of
    // its button.
    const QTransform placing = QTransform::fromTranslate(QRectF(area).center().x(), QRectF(area).center().y()).rotate(angle);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(placing.map(up));
    painter.restore();
}

// Where a slider's parts lie, measured along its track and across it.
class SliderGeometry
{
public:
    // The span is how far the thumb's leading edge can travel. A track of 100 pixels leaves 100 -
    // 6 - 2 * 2 = 90; a track too short for the thumb and its margins gives 0 rather than a
    // negative length.
    explicit SliderGeometry(const QStyleOptionSlider &slider)
        : m_slider(slider)
        , m_vertical(slider.orientation == Qt::Vertical)
        , m_length(m_vertical ? slider.rect.height() : slider.rect.width())
        , m_breadth(m_vertical ? slider.rect.width() : slider.rect.height())
        , m_span(std::max(m_length - PanelStyle::ThumbLength - 2 * PanelStyle::Margin, 0))
    {
    }

    // The area that the thumb moves in.
    QRect groove() const { return place(PanelStyle::Margin, m_span + PanelStyle::ThumbLength, thumbSide(), PanelStyle::ThumbBreadth); }
    QRect thumb() const { return place(thumbStart(m_slider.sliderPosition), PanelStyle::ThumbLength, thumbSide(), PanelStyle::ThumbBreadth); }
    // The groove as it is drawn, from the thumb's centre at the minimum to its centre at the maximum.
    QRect drawnGroove() const { return band(m_slider.minimum, m_slider.maximum, PanelStyle::GrooveBreadth); }
    // Inside the drawn groove, from the minimum to the thumb; none at the minimum.
    QRect selection() const
    {
        // band() counts both ends, so without this case a selection one pixel long would show at
        // the minimum.
        if (m_slider.sliderPosition == m_slider.minimum)
            return {};
        // Two less than the groove's breadth, which leaves the groove's one-pixel sunken edge
        // visible on both sides.
        return band(m_slider.minimum, m_slider.sliderPosition, PanelStyle::GrooveBreadth - 2);
    }

    // Where the ticks of a side begin across the track, before (left or above) the thumb or after it.
    int tickSide(bool before) const
    {
        // Leaves one pixel free between the thumb and the ticks. In a slider 32 across, the middle
        // is 16 and the thumb covers 10 to 21; the ticks before it cover 6 to 8 and those after it
        // 23 to 25.
        const int gap = PanelStyle::ThumbBreadth / 2 + 1;
        return before ? middle() - gap - PanelStyle::TickLength : middle() + gap;
    }
    // Qt gives TicksLeft the value of TicksAbove, and TicksRight that of TicksBelow, so the same
    // test serves vertical sliders. An interval of 0 means no ticks here.
    bool ticksBefore() const { return m_slider.tickInterval > 0 && (m_slider.tickPosition & QSlider::TicksAbove) != 0; }
    bool ticksAfter() const { return m_slider.tickInterval > 0 && (m_slider.tickPosition & QSlider::TicksBelow) != 0; }
    // One tick of a side, at a position's thumb centre.
    QRect tick(int position, bool before) const { return place(centreAt(position), 1, tickSide(before), PanelStyle::TickLength); }
    // Where ticks are drawn, on either side or on both.
    QRect tickmarks() const
    {
        if (!ticksBefore() && !ticksAfter())
            return {};
        // Starts at the first side that has ticks and ends after the last. With 32 across, both
        // sides give 6 up to 26, thumb included, and ticks after the thumb alone give 23 up to 26.
        const int from = tickSide(ticksBefore());
        const int to = tickSide(!ticksAfter()) + PanelStyle::TickLength;
        return place(PanelStyle::Margin, m_span + PanelStyle::ThumbLength, from, to - from);
    }

private:
    int middle() const { return m_breadth / 2; }
    int thumbSide() const { return (m_breadth - PanelStyle::ThumbBreadth) / 2; }
    // The leading edge of the thumb at a position, and its centre.
    int thumbStart(int position) const
    {
        // Between 0 and the span, counted from the far end where the option is upside down. With a
        // span of 90 the thumb starts at 2 for one end of the range and at 92 for the other, where
        // it covers 92 to 97 and leaves the margin of 2.
        return PanelStyle::Margin
            + QStyle::sliderPositionFromValue(m_slider.minimum, m_slider.maximum, position, m_span, m_slider.upsideDown);
    }
    int centreAt(int position) const { return thumbStart(position) + PanelStyle::ThumbLength / 2; }
    // From one position's thumb centre to another's, breadth wide and centred across the track.
    QRect band(int from, int to, int breadth) const
    {
        const int one = centreAt(from);
        const int other = centreAt(to);
        // In an upside-down slider the minimum lies further along the track than the maximum,
        // hence the smaller centre and the absolute distance. The added 1 takes in both centre
        // pixels: centres at 5 and 95 make 91 pixels.
        return place(std::min(one, other), std::abs(one - other) + 1, middle() - breadth / 2, breadth);
    }
    // A rectangle given along the track and across it.
    QRect place(int along, int length, int across, int breadth) const
    {
        // The option's rectangle need not begin at 0, 0, so its corner is added to what was
        // measured from the slider's own edge.
        const QPoint origin = m_slider.rect.topLeft();
        return m_vertical ? QRect(origin + QPoint(across, along), QSize(breadth, length))
                          : QRect(origin + QPoint(along, across), QSize(length, breadth));
    }

    // A reference, not a copy: the option has to outlive this object, which is therefore made anew
    // inside the call that uses it.
    const QStyleOptionSlider &m_slider;
    // Declared before the length and the breadth, as their initialisers read it and members are
    // initialised in the order of declaration.
    const bool m_vertical;
    const int m_length;
    const int m_breadth;
    const int m_span;
};

bool asks(const QStyleOptionComplex &option, QStyle::SubControl part)
{
    // Compares with the whole part because SC_SliderSelection, being SC_CustomBase, has several
    // bits: a single shared bit must not count as asking for it.
    return (option.subControls & part) == part;
}
}

PanelStyle::PanelStyle(Served served)
    : m_served(std::move(served))
{
}

QColor PanelStyle::focusFrameColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a white Base black reaches 21 and white 1, so the frame is black. On equal ratios black
    // is taken.
    return contrastRatio(black, base) >= contrastRatio(white, base) ? black : white;
}

void PanelStyle::drawFocusFrame(const QStyleOption &option, QPainter *painter)
{
    const QRect &outer = option.rect;
    // Held to half of the shorter side, so the inner rectangle cannot turn inside out: an area 3
    // pixels high gets a frame 1 wide, and one that is 1 high gets none.
    const int width = std::min({FocusFrameWidth, outer.width() / 2, outer.height() / 2});
    const QColor colour = focusFrameColour(option.palette);
    // Subtracting the inner rectangle leaves a ring of up to four strips, so what is already
    // painted inside the frame stays.
    for (const QRect &side : QRegion(outer).subtracted(QRegion(outer.adjusted(width, width, -width, -width))))
        painter->fillRect(side, colour);
}

void PanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (!serves(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    switch (element) {
    case PE_FrameFocusRect:
        drawFocusFrame(*option, painter);
        break;
    case PE_PanelLineEdit:
        // The edit's own frame and background, then the focus frame over its edges.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Comes after the base style's call, whose background would otherwise cover the frame.
        if ((option->state & State_HasFocus) != 0)
            drawFocusFrame(*option, painter);
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        break;
    }
}

void PanelStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *const box = qstyleoption_cast<const QStyleOptionButton *>(option);
    // The cast gives null for an option of another kind, which goes to the base style along with
    // check boxes without the focus.
    if (element != CE_CheckBox || !box || (box->state & State_HasFocus) == 0 || !serves(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The box and its caption as without the focus, then the frame around them.
    QStyleOptionButton unfocused(*box);
    // Cleared on a copy, since the option is the caller's and const. Left set, it would have the
    // base style add a focus mark of its own within the frame drawn below.
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    drawFocusFrame(*box, painter);
}

void PanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    // Scroll bars and sliders share one option type, so the cast alone cannot tell them apart and
    // the control is compared too. A control whose option does not fit falls through to the base
    // style.
    if (!serves(widget))
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    else if (const auto *const box = qstyleoption_cast<const QStyleOptionGroupBox *>(option); box && control == CC_GroupBox)
        drawGroupBox(*box, painter, widget);
    else if (const auto *const bar = qstyleoption_cast<const QStyleOptionSlider *>(option); bar && control == CC_ScrollBar)
        drawScrollBar(*bar, painter, widget);
    else if (const auto *const slider = qstyleoption_cast<const QStyleOptionSlider *>(option); slider && control == CC_Slider)
        drawSlider(*slider, painter);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect PanelStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part, const QWidget *widget) const
{
    const auto *const slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_Slider || !slider || !serves(widget))
        return QProxyStyle::subControlRect(control, option, part, widget);
    // Built from the same option as in drawSlider() and hitTestComplexControl(), so the thumb is
    // reported, painted and hit at one place. A change to where it lies belongs in SliderGeometry.
    const SliderGeometry geometry(*slider);
    switch (part) {
    case SC_SliderGroove:
        return geometry.groove();
    case SC_SliderHandle:
        return geometry.thumb();
    case SC_SliderTickmarks:
        return geometry.tickmarks();
    case SC_SliderSelection:
        return geometry.selection();
    default:
        return {};
    }
}

QStyle::SubControl PanelStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &point,
                                                     const QWidget *widget) const
{
    const auto *const slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_Slider || !slider || !serves(widget))
        return QProxyStyle::hitTestComplexControl(control, option, point, widget);
    const SliderGeometry geometry(*slider);
    // The thumb lies within the groove's area, so it has to be asked first, or a press on it would
    // count as a press on the groove.
    if (geometry.thumb().contains(point))
        return SC_SliderHandle;
    // This is the area as broad as the thumb, not the narrower groove that is drawn: 12 pixels
    // across instead of 6, which makes it easier to hit.
    if (geometry.groove().contains(point))
        return SC_SliderGroove;
    // Ticks and margins take no press.
    return SC_None;
}

void PanelStyle::drawSlider(const QStyleOptionSlider &slider, QPainter *painter)
{
    const SliderGeometry geometry(slider);
    const QPalette &palette = slider.palette;
    // Covers the whole rectangle first, so nothing of an earlier thumb position shows through. The
    // parts follow from back to front, with the thumb last, over the groove and the selection.
    painter->fillRect(slider.rect, palette.window());
    if (asks(slider, SC_SliderGroove))
        qDrawShadePanel(painter, geometry.drawnGroove(), palette, true, 1, &palette.brush(QPalette::Base));
    if (asks(slider, SC_SliderSelection))
        painter->fillRect(geometry.selection(), palette.highlight());
    if (asks(slider, SC_SliderTickmarks)) {
        // The interval is tested in the loop's condition because a step of 0 would not end. From 0
        // to 100 in steps of 30, ticks stand at 0, 30, 60 and 90, and none at the maximum.
        for (int position = slider.minimum; slider.tickInterval > 0 && position <= slider.maximum; position += slider.tickInterval) {
            if (geometry.ticksBefore())
                painter->fillRect(geometry.tick(position, true), palette.color(QPalette::WindowText));
            if (geometry.ticksAfter())
                painter->fillRect(geometry.tick(position, false), palette.color(QPalette::WindowText));
        }
    }
    if (asks(slider, SC_SliderHandle))
        qDrawShadePanel(painter, geometry.thumb(), palette, false, 1, &palette.brush(QPalette::Button));
}

void PanelStyle::drawGroupBox(const QStyleOptionGroupBox &box, QPainter *painter, const QWidget *widget) const
{
    // The base style gets this copy at the end, without the frame, and so draws the caption and
    // the check box but no second frame.
    QStyleOptionGroupBox captionOnly(box);
    if ((box.subControls & SC_GroupBoxFrame) != 0) {
        captionOnly.subControls &= ~SC_GroupBoxFrame;
        // Grows to take in the caption and the check box, as far as they are asked for. It stays
        // invalid if there is neither, and the frame then keeps its top and has no gap.
        QRect caption;
        if ((box.subControls & SC_GroupBoxLabel) != 0 && !box.text.isEmpty())
            caption |= proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
        if ((box.subControls & SC_GroupBoxCheckBox) != 0)
            caption |= proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxCheckBox, widget);
        QRect frame = proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxFrame, widget) & box.rect;
        QRect clear;
        if (caption.isValid()) {
            // Lowers the frame's top and does not raise it. A caption from 0 and 16 high gives 0 +
            // 8 - 1 = 7, so the dark line in row 7 and the light one in row 8 meet at its middle.
            frame.setTop(std::max(frame.top(), caption.top() + caption.height() / 2 - 1));
            clear = caption.adjusted(-CaptionRoom, -CaptionRoom, CaptionRoom, CaptionRoom);
        }
        const bool flat = (box.features & QStyleOptionFrame::Flat) != 0;
        // The Light line inside the Dark one, and below it where the frame is flat.
        drawOutline(*painter, frame.adjusted(1, 1, 0, 0), box.palette.light(), clear, flat);
        // In a frame 100 wide the light sides stand at x 1 and 99, the dark ones at 0 and 98. The
        // outlines cross near two corners, and the dark one, painted second, stays unbroken there.
        drawOutline(*painter, frame.adjusted(0, 0, -1, -1), box.palette.dark(), clear, flat);
    }
    QProxyStyle::drawComplexControl(CC_GroupBox, &captionOnly, painter, widget);
}

void PanelStyle::drawScrollBar(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const
{
    const QPalette &palette = bar.palette;
    // A part that the option does not ask for gets an empty rectangle, so filling it paints
    // nothing and the checks for emptiness below skip it.
    const auto area = [&](SubControl part) {
        return (bar.subControls & part) != 0 ? proxy()->subControlRect(CC_ScrollBar, &bar, part, widget) : QRect();
    };
    // Both are needed: a part may be active because the pointer is over it, and the sunken state
    // tells that the button is down.
    const auto pressed = [&](SubControl part) { return (bar.activeSubControls & part) != 0 && (bar.state & State_Sunken) != 0; };

    painter->fillRect(bar.rect, palette.midlight());
    for (const SubControl page : {SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
        if (pressed(page))
            painter->fillRect(area(page), palette.dark());
    }

    // The arrows point up for a vertical bar's first button and turn clockwise
    // from there; a horizontal bar's first button is on the right from right to left.
    const bool across = bar.orientation == Qt::Horizontal;
    // For a vertical bar this gives 0 and 180, up and down. From left to right a horizontal bar
    // has 270, pointing left, and 450, which is 90 and points right; from right to left the two
    // are swapped.
    const qreal subAngle = !across ? 0 : bar.direction == Qt::RightToLeft ? 90 : 270;
    const struct {
        SubControl part;
        qreal angle;
    } buttons[] = {{SC_ScrollBarSubLine, subAngle}, {SC_ScrollBarAddLine, subAngle + 180}};
    for (const auto &button : buttons) {
        const QRect place = area(button.part);
        if (place.isEmpty())
            continue;
        qDrawShadePanel(painter, place, palette, pressed(button.part), 1, &palette.brush(QPalette::Button));
        drawArrow(*painter, place, button.angle, palette.buttonText());
    }

    const QRect slider = area(SC_ScrollBarSlider);
    // With nothing to scroll the minimum equals the maximum, and the bar shows its groove without
    // a slider.
    if (bar.maximum > bar.minimum && !slider.isEmpty())
        qDrawShadePanel(painter, slider, palette, pressed(SC_ScrollBarSlider), 1, &palette.brush(QPalette::Button));
}
