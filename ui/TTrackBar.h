// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAbstractSlider>
#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QTimer>

class QStyleOptionSlider;

// The panel's slider. It differs from QSlider where the panel needs it to:
// arrow and page keys only (no Home/End), a click on the track moves one page,
// holding the button there repeats line steps every 400 ms until the thumb
// reaches the pointer, the end of a drag raises OnChange once more, ticks on a
// chosen side, an optional highlight from the minimum to the thumb, and a
// wheel that steps by lines as the arrow keys do.
//
// Its style paints it and places its parts, from a QStyleOptionSlider as
// QSlider's does (PanelStyle: a small fixed thumb); where the thumb is and
// what a press hits come from the same place.
//
// Setting the position from code follows QAbstractSlider::setValue: the value is
// limited to the range, an unchanged value is silent, otherwise it is stored,
// the highlight follows, the slider is redrawn and OnChange runs before the
// setter returns.
class TTrackBar : public QAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(TickSide tickSide READ tickSide WRITE setTickSide)
    Q_PROPERTY(int tickFrequency READ tickFrequency WRITE setTickFrequency)
    Q_PROPERTY(bool selMode READ selMode WRITE setSelMode)

public:
    // Which side of the track carries the ticks; a vertical slider uses
    // left/right, a horizontal one above/below.
    enum TickSide {
        TicksBothSides = 0,
        TicksRight = 1,
        TicksBelow = TicksRight,
        TicksLeft = 2,
        TicksAbove = TicksLeft,
    };
    Q_ENUM(TickSide)

    static constexpr int RepeatInterval = 400; // ms
    // One notch of a mouse wheel, in the eighths of a degree that Qt reports.
    static constexpr int WheelNotch = 120;

    explicit TTrackBar(QWidget *parent = nullptr);

    TickSide tickSide() const { return m_tickSide; }
    void setTickSide(TickSide side);
    int tickFrequency() const { return m_tickFrequency; }
    void setTickFrequency(int frequency);
    bool selMode() const { return m_selMode; }
    void setSelMode(bool on);

    // The highlighted range; empty (both at the minimum) unless selMode is on.
    int selStart() const { return m_selStart; }
    int selEnd() const { return m_selEnd; }

    // Where the thumb stands now, and the position whose thumb is nearest to point.
    QRect thumbRect() const;
    int valueAt(QPoint point) const;

    // What the style paints and places the slider from.
    void initStyleOption(QStyleOptionSlider *option) const;

Q_SIGNALS:
    // Raised on every change of the position, and once more at the end of a drag.
    void OnChange(TTrackBar *sender);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRect partRect(QStyle::SubControl part) const;
    int along(QPoint point) const;
    int lengthOf(const QRect &rect) const;
    // The position whose thumb would have its leading edge nearest to start,
    // within the area that the style lets the thumb move in.
    int valueFromThumbStart(int start) const;
    // +1 when point lies on the side of larger positions, -1 on the other, 0 on the thumb.
    int directionTo(QPoint point) const;
    void repeatStep();
    void updateSelection();
    QRect uncoveredRect() const;

    TickSide m_tickSide = TicksBothSides;
    int m_tickFrequency = 1;
    bool m_selMode = false;
    int m_selStart = 0;
    int m_selEnd = 0;

    bool m_dragging = false;
    int m_dragGrip = 0; // pointer offset from the thumb's leading edge when the drag began
    int m_repeatDirection = 0;
    QPoint m_pointer;
    // What a touchpad has turned of a notch so far, away from the user or to the right positive.
    int m_wheelTurned = 0;
    QTimer m_repeat{this};
};
