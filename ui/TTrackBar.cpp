// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/TTrackBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Room between the widget's edge and the thumb at either end of the track.
constexpr int Margin = 2;
constexpr int GrooveBreadth = 6;
}

TTrackBar::TTrackBar(QWidget *parent)
    : QAbstractSlider(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_repeat.setInterval(RepeatInterval);
    connect(&m_repeat, &QTimer::timeout, this, &TTrackBar::repeatStep);
    // valueChanged comes after the value is stored and sliderChange() has
    // updated the highlight and scheduled the redraw.
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        Q_EMIT OnChange(this);
    });
}

void TTrackBar::setTickSide(TickSide side)
{
    m_tickSide = side;
    update();
}

void TTrackBar::setTickFrequency(int frequency)
{
    m_tickFrequency = std::max(frequency, 0);
    update();
}

void TTrackBar::setSelMode(bool on)
{
    m_selMode = on;
    updateSelection();
    update();
}

void TTrackBar::updateSelection()
{
    m_selStart = minimum();
    m_selEnd = m_selMode ? value() : minimum();
}

void TTrackBar::sliderChange(SliderChange change)
{
    updateSelection();
    QAbstractSlider::sliderChange(change);
}

int TTrackBar::span() const
{
    const int length = orientation() == Qt::Vertical ? height() : width();
    return std::max(length - ThumbLength - 2 * Margin, 0);
}

// Vertical sliders grow upwards, so their minimum sits at the far end.
int TTrackBar::thumbOffset(int position) const
{
    return Margin + QStyle::sliderPositionFromValue(minimum(), maximum(), position, span(), orientation() == Qt::Vertical);
}

int TTrackBar::along(QPoint point) const
{
    return orientation() == Qt::Vertical ? point.y() : point.x();
}

QRect TTrackBar::thumbRect() const
{
    const int offset = thumbOffset(value());
    if (orientation() == Qt::Vertical)
        return {(width() - ThumbBreadth) / 2, offset, ThumbBreadth, ThumbLength};
    return {offset, (height() - ThumbBreadth) / 2, ThumbLength, ThumbBreadth};
}

int TTrackBar::valueAt(QPoint point) const
{
    return QStyle::sliderValueFromPosition(minimum(), maximum(), along(point) - Margin - ThumbLength / 2, span(),
                                           orientation() == Qt::Vertical);
}

int TTrackBar::directionTo(QPoint point) const
{
    const int offset = thumbOffset(value());
    // Above a vertical thumb lie larger positions, left of a horizontal one smaller.
    const int toward = orientation() == Qt::Vertical ? 1 : -1;
    if (along(point) < offset)
        return toward;
    if (along(point) >= offset + ThumbLength)
        return -toward;
    return 0;
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    const bool vertical = orientation() == Qt::Vertical;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        step = vertical ? singleStep() : 0;
        break;
    case Qt::Key_Down:
        step = vertical ? -singleStep() : 0;
        break;
    case Qt::Key_Right:
        step = vertical ? 0 : singleStep();
        break;
    case Qt::Key_Left:
        step = vertical ? 0 : -singleStep();
        break;
    case Qt::Key_PageUp:
        step = pageStep();
        break;
    case Qt::Key_PageDown:
        step = -pageStep();
        break;
    default:
        break;
    }
    if (step == 0) {
        event->ignore();
        return;
    }
    setValue(value() + step);
}

void TTrackBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_dragging || m_repeat.isActive()) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    if (thumbRect().contains(point)) {
        m_dragging = true;
        m_dragGrip = along(point) - thumbOffset(value());
        setSliderDown(true);
        return;
    }
    m_repeatDirection = directionTo(point);
    if (m_repeatDirection == 0) {
        event->ignore();
        return;
    }
    m_pointer = point;
    setValue(value() + m_repeatDirection * pageStep());
    m_repeat.start();
}

void TTrackBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), along(point) - m_dragGrip - Margin, span(),
                                                 orientation() == Qt::Vertical));
    } else if (m_repeat.isActive()) {
        m_pointer = point;
    } else {
        event->ignore();
    }
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_repeat.stop();
    if (m_dragging) {
        m_dragging = false;
        setSliderDown(false);
        // The end of a drag is an event of its own, even where the thumb came back to its start.
        Q_EMIT OnChange(this);
    }
}

void TTrackBar::repeatStep()
{
    const int distance = (valueAt(m_pointer) - value()) * m_repeatDirection;
    if (distance <= 0) {
        m_repeat.stop();
        return;
    }
    if (distance <= singleStep())
        m_repeat.stop();
    setValue(value() + m_repeatDirection * std::min(singleStep(), distance));
}

// Each whole notch is one line step through the setting rule, as an arrow key
// would make it: away from the user (up) adds, towards the user subtracts, on
// the horizontal slider too. A sideways turn (a tilted wheel, a touchpad's
// sideways swipe) moves it as Qt's own sliders do: right adds, left subtracts;
// an event that has both counts its vertical part alone, as theirs do. The
// panel has no page to scroll, so a wheel over a slider is always meant for it.
void TTrackBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (m_dragging)
        return;
    // Qt reports a turn to the left as positive.
    const QPoint delta = event->angleDelta();
    const int forward = delta.y() != 0 ? delta.y() : -delta.x();
    // A system that inverts the deltas for natural scrolling says so; the
    // slider follows the wheel itself.
    const int turned = event->inverted() ? -forward : forward;
    // What was turned the other way before does not hold back a turn back.
    if ((turned > 0 && m_wheelTurned < 0) || (turned < 0 && m_wheelTurned > 0))
        m_wheelTurned = 0;
    m_wheelTurned += turned;
    const int notches = m_wheelTurned / WheelNotch;
    m_wheelTurned -= notches * WheelNotch;
    const int step = notches < 0 ? -singleStep() : singleStep();
    for (int notch = 0; notch < std::abs(notches); ++notch)
        setValue(value() + step);
}

// The part of the slider that no sibling stacked above it covers (the Master
// pair overlap by two pixels), so that the focus frame shows all round.
QRect TTrackBar::uncoveredRect() const
{
    const QWidget *const parent = parentWidget();
    if (!parent)
        return rect();
    const QObjectList &siblings = parent->children();
    QRegion uncovered(rect());
    for (auto above = std::find(siblings.begin(), siblings.end(), this); above != siblings.end(); ++above) {
        const auto *const sibling = qobject_cast<const QWidget *>(*above);
        if (sibling && sibling != this && !sibling->isHidden() && !sibling->isWindow())
            uncovered -= sibling->geometry().translated(-pos());
    }
    return uncovered.boundingRect();
}

void TTrackBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(rect(), pal.window());

    const bool vertical = orientation() == Qt::Vertical;
    const int centre = (vertical ? width() : height()) / 2;
    // A rectangle from one position's thumb centre to another's, breadth wide and centred at across.
    const auto band = [&](int from, int to, int across, int breadth) {
        const int a = thumbOffset(from) + ThumbLength / 2;
        const int b = thumbOffset(to) + ThumbLength / 2;
        const int start = std::min(a, b);
        const int length = std::abs(a - b) + 1;
        return vertical ? QRect(across - breadth / 2, start, breadth, length) : QRect(start, across - breadth / 2, length, breadth);
    };

    qDrawShadePanel(&painter, band(minimum(), maximum(), centre, GrooveBreadth), pal, true, 1, &pal.brush(QPalette::Base));
    if (m_selMode && m_selEnd != m_selStart)
        painter.fillRect(band(m_selStart, m_selEnd, centre, GrooveBreadth - 2), pal.highlight());

    if (m_tickFrequency > 0) {
        painter.setPen(pal.color(QPalette::WindowText));
        const int gap = ThumbBreadth / 2 + 1;
        const int before = centre - gap - TickLength; // left or above
        const int after = centre + gap; // right or below
        for (int position = minimum(); position <= maximum(); position += m_tickFrequency) {
            const int at = thumbOffset(position) + ThumbLength / 2;
            const auto tick = [&](int from) {
                if (vertical)
                    painter.drawLine(from, at, from + TickLength - 1, at);
                else
                    painter.drawLine(at, from, at, from + TickLength - 1);
            };
            if (m_tickSide != TicksRight)
                tick(before);
            if (m_tickSide != TicksLeft)
                tick(after);
        }
    }

    qDrawShadePanel(&painter, thumbRect(), pal, false, 1, &pal.brush(QPalette::Button));

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = uncoveredRect();
        option.backgroundColor = pal.color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
