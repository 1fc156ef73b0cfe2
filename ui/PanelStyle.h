// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProxyStyle>

#include <functional>

class QStyleOptionGroupBox;
class QStyleOptionSlider;

// The application's style, with group-box frames, scroll bars, sliders and
// focus frames of the panel's own: plain lines and fills in the palette's colours,
// opaque, drawn straight onto the widget. The base style keeps everything
// else, and every size and place (where a caption, a contents area, a scroll
// bar's slider or an arrow button lies), so the window's geometry does not
// depend on this style; the sliders are the exception below.
//
// - A group box's frame is etched: a Dark line with a Light one inside it, all
//   round the box, its top at the caption's middle; the lines leave a little
//   room around the caption (and a check box, where there is one).
// - A scroll bar is a Midlight groove (Dark where a page is being pressed),
//   arrow buttons and a slider raised in the Button colour, sunken while
//   pressed, the arrows in the ButtonText colour.
// - A slider is a sunken groove in the Base colour between the centres of
//   its thumb at either end, a small raised thumb in the Button colour,
//   ticks in the WindowText colour on the sides that its option names, and,
//   where the option asks for SC_SliderSelection, the groove from the minimum
//   to the thumb in the Highlight colour, all on the Window colour. Unlike
//   the other parts, its places are the panel's own as well (subControlRect,
//   hitTestComplexControl): a thumb ThumbLength along the track and
//   ThumbBreadth across, stopping Margin short of either end; so the widget
//   takes where its thumb is, and what a press hits, from here.
// - A slider, a box or an edit with the keyboard focus has a solid frame,
//   FocusFrameWidth pixels wide along its edges, in focusFrameColour(): it
//   stands out against the panel's blue and against the edits' background
//   alike, where the base style's dotted or tinted frame is hard to see.
// Nothing is translucent or a gradient, and no picture is loaded.
//
// It acts for the widgets that it serves alone: set for the whole application
// (a widget's style goes to none of its children), it serves the panel's
// window, and message boxes, menus and tooltips keep the base style's look.
class PanelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int FocusFrameWidth = 2;

    // The slider's parts, in pixels.
    static constexpr int ThumbLength = 6; // along the track
    static constexpr int ThumbBreadth = 12; // across the track
    static constexpr int TickLength = 3;
    static constexpr int Margin = 2; // between either end and the thumb there
    static constexpr int GrooveBreadth = 6;
    // The slider's highlighted range, from its minimum to its thumb: drawn
    // where a slider's option asks for it among its sub-controls.
    static constexpr SubControl SC_SliderSelection = SC_CustomBase;

    // Whether a widget is painted in the panel's way; the widget is null where
    // something is drawn for no widget in particular.
    using Served = std::function<bool(const QWidget *widget)>;

    // Over the application's chosen style, serving every widget unless served says otherwise.
    explicit PanelStyle(Served served = {});

    // Black or white, whichever stands further from the palette's Base (the
    // edits' background); either stands at least 3:1 against the panel's blue.
    static QColor focusFrameColour(const QPalette &palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    // A check box's focus frame runs along the whole box, not inside its mark.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &point,
                                     const QWidget *widget) const override;

private:
    bool serves(const QWidget *widget) const { return !m_served || m_served(widget); }
    static void drawFocusFrame(const QStyleOption &option, QPainter *painter);
    void drawGroupBox(const QStyleOptionGroupBox &box, QPainter *painter, const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const;
    static void drawSlider(const QStyleOptionSlider &slider, QPainter *painter);

    const Served m_served;
};
