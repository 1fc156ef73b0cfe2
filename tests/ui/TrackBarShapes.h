// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "ui/PanelStyle.h"
#include "ui/TTrackBar.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QWidget>

// What the window gives its sliders, by the kinds it has.
struct TrackBarShape {
    Qt::Orientation orientation;
    QSize size;
    int maximum;
    int frequency;
    TTrackBar::TickSide side;
    int line;
};

// Master, CD and AUX: 180 px tall, so 170 px of travel for 31 steps, 5.48 px a step.
inline constexpr TrackBarShape Ac97{Qt::Vertical, {30, 180}, 31, 1, TTrackBar::TicksLeft, 1};
// The wave sliders: 200 px tall, so 190 px of travel for 100 steps, 1.9 px a step.
inline constexpr TrackBarShape Wave{Qt::Vertical, {30, 200}, 100, 5, TTrackBar::TicksRight, 1};
// Wave Front left, which steps by ten.
inline constexpr TrackBarShape WaveTens{Qt::Vertical, {30, 200}, 100, 5, TTrackBar::TicksLeft, 10};
// Wave Center and LFE, wider, with ticks on both sides.
inline constexpr TrackBarShape WaveWide{Qt::Vertical, {50, 200}, 100, 5, TTrackBar::TicksBothSides, 1};
// The 3D depth: 214 px wide, so 204 px of travel for 3 steps, 68 px a step.
inline constexpr TrackBarShape Depth{Qt::Horizontal, {214, 33}, 3, 1, TTrackBar::TicksBelow, 1};

inline const TrackBarShape &shapeNamed(const QString &name)
{
    static const QHash<QString, const TrackBarShape *> shapes{
        {"AC'97", &Ac97}, {"wave", &Wave}, {"wave in tens", &WaveTens}, {"wide wave", &WaveWide}, {"depth", &Depth}};
    return *shapes.value(name);
}

// A slider alone in a plain parent, with the settings and the style that the
// window gives one of that shape; every slider steps a page by 5, only the
// depth highlights.
struct BareTrackBar {
    explicit BareTrackBar(const TrackBarShape &shape, int position)
    {
        track->setStyle(&style);
        track->setOrientation(shape.orientation);
        track->resize(shape.size);
        track->setRange(0, shape.maximum);
        track->setTickFrequency(shape.frequency);
        track->setTickSide(shape.side);
        track->setSingleStep(shape.line);
        track->setPageStep(5);
        track->setSelMode(&shape == &Depth);
        track->setValue(position);
    }

    // Outlives the slider.
    PanelStyle style;
    QWidget parent;
    TTrackBar *const track = new TTrackBar(&parent);
};
