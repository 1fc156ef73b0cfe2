// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProxyStyle>

class QStyleOptionGroupBox;
class QStyleOptionSlider;

// The application's style, with group-box frames, scroll bars and focus
// frames of the panel's own: plain lines and fills in the palette's colours,
// opaque, drawn straight onto the widget. The base style keeps everything
// else, and every size and place (where a caption, a contents area, a slider
// or an arrow button lies), so the window's geometry does not depend on this
// style.
//
// - A group box's frame is etched: a Dark line with a Light one inside it, all
//   round the box, its top at the caption's middle; the lines leave a little
//   room around the caption (and a check box, where there is one).
// - A scroll bar is a Midlight groove (Dark where a page is being pressed),
//   arrow buttons and a slider raised in the Button colour, sunken while
//   pressed, the arrows in the ButtonText colour.
// - A slider, a box or an edit with the keyboard focus has a solid frame,
//   FocusFrameWidth pixels wide along its edges, in focusFrameColour(): it
//   stands out against the panel's blue and against the edits' background
//   alike, where the base style's dotted or tinted frame is hard to see.
// Nothing is translucent or a gradient, and no picture is loaded.
class PanelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int FocusFrameWidth = 2;

    // Black or white, whichever stands further from the palette's Base (the
    // edits' background); either stands at least 3:1 against the panel's blue.
    static QColor focusFrameColour(const QPalette &palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    // A check box's focus frame runs along the whole box, not inside its mark.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;

private:
    static void drawFocusFrame(const QStyleOption &option, QPainter *painter);
    void drawGroupBox(const QStyleOptionGroupBox &box, QPainter *painter, const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const;
};
