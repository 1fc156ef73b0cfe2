// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/PanelStyle.h"

#include "ui/ColourContrast.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>

namespace
{
// Room between a caption and the frame's lines.
constexpr int CaptionRoom = 2;

// The sides of rect, one pixel wide, but for what lies in clear. A flat frame
// has its top side only.
void drawOutline(QPainter &painter, const QRect &rect, const QBrush &brush, const QRect &clear, bool flat)
{
    // Cutting clear out of a side can leave several pieces or none; an empty clear leaves the side
    // whole.
    const auto fill = [&](const QRect &side) {
        for (const QRect &part : QRegion(side).subtracted(QRegion(clear)))
            painter.fillRect(part, brush);
    };
    fill(QRect(rect.left(), rect.top(), rect.width(), 1));
    if (flat)
        return;
    fill(QRect(rect.left(), rect.bottom(), rect.width(), 1));
    // The upright sides leave out the corners, which the top and bottom have painted: a frame 10
    // high gets sides of 8.
    fill(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2));
    fill(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2));
}

// An arrow pointing up, turned by angle degrees, in the middle of area.
void drawArrow(QPainter &painter, const QRect &area, qreal angle, const QBrush &brush)
{
    // A quarter of the shorter side, but at least 2: in a button of 16 by 16 half is 4, for an
    // arrow 8 wide and 4 high.
    const qreal half = std::max(2, std::min(area.width(), area.height()) / 4);
    const QPolygonF up{{-half, half / 2}, {half, half / 2}, {0, -half / 2}};
    // Qt applies the rotation to the points first, so the arrow turns about its own middle and is
    // then moved. QRectF keeps the half pixels of the centre, which QRect would round.
    const QTransform placing = QTransform::fromTranslate(QRectF(area).center().x(), QRectF(area).center().y()).rotate(angle);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(placing.map(up));
    painter.restore();
}
}

QColor PanelStyle::focusFrameColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Whichever stands out more from the background of edits; black where both are equal. On a
    // white Base black has 21 against 1.
    return contrastRatio(black, base) >= contrastRatio(white, base) ? black : white;
}

void PanelStyle::drawFocusFrame(const QStyleOption &option, QPainter *painter)
{
    const QRect &outer = option.rect;
    // Never more than half the rectangle, so the hole in the middle cannot turn inside out: at a
    // height of 3 the frame is at most 1 wide.
    const int width = std::min({FocusFrameWidth, outer.width() / 2, outer.height() / 2});
    const QColor colour = focusFrameColour(option.palette);
    // The ring is the outer rectangle less the inner one, split into pieces that do not overlap.
    for (const QRect &side : QRegion(outer).subtracted(QRegion(outer.adjusted(width, width, -width, -width))))
        painter->fillRect(side, colour);
}

void PanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // Replaces the base style's focus mark altogether.
        drawFocusFrame(*option, painter);
        break;
    case PE_PanelLineEdit:
        // The edit's own frame and background, then the focus frame over its edges.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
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
    // The cast gives null for an option of another type; that, any other element and a box without
    // the focus are left to the base style.
    if (element != CE_CheckBox || !box || (box->state & State_HasFocus) == 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The box and its caption as without the focus, then the frame around them.
    QStyleOptionButton unfocused(*box);
    // Otherwise the base style would be told of the focus too and could add its own mark.
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    drawFocusFrame(*box, painter);
}

void PanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (const auto *const box = qstyleoption_cast<const QStyleOptionGroupBox *>(option); box && control == CC_GroupBox)
        drawGroupBox(*box, painter, widget);
    else if (const auto *const bar = qstyleoption_cast<const QStyleOptionSlider *>(option); bar && control == CC_ScrollBar)
        drawScrollBar(*bar, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void PanelStyle::drawGroupBox(const QStyleOptionGroupBox &box, QPainter *painter, const QWidget *widget) const
{
    // A copy that loses the frame's flag, so that the base style draws the rest and not a second
    // frame. If no frame is asked for, it goes on unchanged.
    QStyleOptionGroupBox captionOnly(box);
    if ((box.subControls & SC_GroupBoxFrame) != 0) {
        captionOnly.subControls &= ~SC_GroupBoxFrame;
        // Grows to take in the title and the check box, whichever are there. It stays null without
        // both, and then the top line runs unbroken.
        QRect caption;
        if ((box.subControls & SC_GroupBoxLabel) != 0 && !box.text.isEmpty())
            caption |= proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
        if ((box.subControls & SC_GroupBoxCheckBox) != 0)
            caption |= proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxCheckBox, widget);
        QRect frame = proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxFrame, widget) & box.rect;
        QRect clear;
        if (caption.isValid()) {
            // Lowers the top line to the middle of the caption: a caption at 0 and 16 high puts it
            // at 7. The maximum keeps it from rising above the place that the style gave it.
            frame.setTop(std::max(frame.top(), caption.top() + caption.height() / 2 - 1));
            clear = caption.adjusted(-CaptionRoom, -CaptionRoom, CaptionRoom, CaptionRoom);
        }
        const bool flat = (box.features & QStyleOptionFrame::Flat) != 0;
        // The Light line inside the Dark one, and below it where the frame is flat.
        drawOutline(*painter, frame.adjusted(1, 1, 0, 0), box.palette.light(), clear, flat);
        // The two outlines are a pixel apart, which looks like a groove: in a frame from 0 to 99
        // the dark one spans 0 to 98 and the light one 1 to 99. The dark one comes second and wins
        // where they cross.
        drawOutline(*painter, frame.adjusted(0, 0, -1, -1), box.palette.dark(), clear, flat);
    }
    QProxyStyle::drawComplexControl(CC_GroupBox, &captionOnly, painter, widget);
}

void PanelStyle::drawScrollBar(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const
{
    const QPalette &palette = bar.palette;
    const auto area = [&](SubControl part) {
        // A part that the option does not ask for gets a null rectangle, which the code below
        // takes as nothing to draw.
        return (bar.subControls & part) != 0 ? proxy()->subControlRect(CC_ScrollBar, &bar, part, widget) : QRect();
    };
    const auto pressed = [&](SubControl part) { return (bar.activeSubControls & part) != 0 && (bar.state & State_Sunken) != 0; };

    // The groove covers the whole bar, so it must come before the pages, buttons and slider.
    painter->fillRect(bar.rect, palette.midlight());
    for (const SubControl page : {SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
        if (pressed(page))
            painter->fillRect(area(page), palette.dark());
    }

    // The arrows point up for a vertical bar's first button and turn clockwise
    // from there; a horizontal bar's first button is on the right from right to left.
    const bool across = bar.orientation == Qt::Horizontal;
    // Clockwise from up, 270 points left and 90 points right.
    const qreal subAngle = !across ? 0 : bar.direction == Qt::RightToLeft ? 90 : 270;
    const struct {
        SubControl part;
        // The second button points the opposite way, half a turn on: 0 becomes 180, which is down.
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
    // With an empty range there is nothing to scroll, and the groove stays bare.
    if (bar.maximum > bar.minimum && !slider.isEmpty())
        qDrawShadePanel(painter, slider, palette, pressed(SC_ScrollBarSlider), 1, &palette.brush(QPalette::Button));
}
