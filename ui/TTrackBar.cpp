// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/TTrackBar.h"

#include "ui/PanelStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace
{
QSlider::TickPosition tickPositionOf(TTrackBar::TickSide side, int frequency)
{
    if (frequency <= 0)
        return QSlider::NoTicks;
    switch (side) {
    case TTrackBar::TicksBothSides:
        return QSlider::TicksBothSides;
    case TTrackBar::TicksRight:
        return QSlider::TicksRight;
    case TTrackBar::TicksLeft:
        return QSlider::TicksLeft;
    }
    return QSlider::NoTicks;
}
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

void TTrackBar::initStyleOption(QStyleOptionSlider *option) const
{
    option->initFrom(this);
    option->subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (m_tickFrequency > 0)
        option->subControls |= QStyle::SC_SliderTickmarks;
    if (m_selMode)
        option->subControls |= PanelStyle::SC_SliderSelection;
    if (m_dragging) {
        option->activeSubControls = QStyle::SC_SliderHandle;
        option->state |= QStyle::State_Sunken;
    }
    option->orientation = orientation();
    if (orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
    option->minimum = minimum();
    option->maximum = maximum();
    option->sliderPosition = sliderPosition();
    option->sliderValue = value();
    option->singleStep = singleStep();
    option->pageStep = pageStep();
    // Vertical sliders grow upwards, so their minimum sits at the far end; the
    // horizontal one has its minimum on the left in either layout direction.
    option->upsideDown = orientation() == Qt::Vertical;
    option->tickPosition = tickPositionOf(m_tickSide, m_tickFrequency);
    option->tickInterval = m_tickFrequency;
}

QRect TTrackBar::partRect(QStyle::SubControl part) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, part, this);
}

int TTrackBar::along(QPoint point) const
{
    return orientation() == Qt::Vertical ? point.y() : point.x();
}

int TTrackBar::lengthOf(const QRect &rect) const
{
    return orientation() == Qt::Vertical ? rect.height() : rect.width();
}

int TTrackBar::valueFromThumbStart(int start) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = std::max(lengthOf(groove) - lengthOf(thumb), 0);
    return QStyle::sliderValueFromPosition(option.minimum, option.maximum, start - along(groove.topLeft()), span, option.upsideDown);
}

QRect TTrackBar::thumbRect() const
{
    return partRect(QStyle::SC_SliderHandle);
}

int TTrackBar::valueAt(QPoint point) const
{
    return valueFromThumbStart(along(point) - lengthOf(thumbRect()) / 2);
}

int TTrackBar::directionTo(QPoint point) const
{
    const QRect thumb = thumbRect();
    // Above a vertical thumb lie larger positions, left of a horizontal one smaller.
    const int toward = orientation() == Qt::Vertical ? 1 : -1;
    if (along(point) < along(thumb.topLeft()))
        return toward;
    if (along(point) >= along(thumb.topLeft()) + lengthOf(thumb))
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
    QStyleOptionSlider option;
    initStyleOption(&option);
    if (style()->hitTestComplexControl(QStyle::CC_Slider, &option, point, this) == QStyle::SC_SliderHandle) {
        m_dragging = true;
        m_dragGrip = along(point) - along(thumbRect().topLeft());
        setSliderDown(true);
        // A style may show the thumb held.
        update();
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
        setValue(valueFromThumbStart(along(point) - m_dragGrip));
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
        update();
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
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The focus frame goes round the part of the slider that shows, apart.
    option.state &= ~QStyle::State_HasFocus;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = uncoveredRect();
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
