#pragma once

#include <QProxyStyle>

// The application's style, changed where the panel's first paint would
// otherwise load an image or start worker threads. Qt's raster engine hands any
// translucent or gradient fill of 96 rows or more, and any translucent line of
// 96 pixels or more, to a pool of worker threads; for shapes a few pixels wide
// that costs more than it saves.
//
// - Group-box frames: Fusion paints them from a picture that it loads by file
//   name, which makes Qt probe the image-format plugins (and so load libjpeg),
//   and stretches it over the whole box. Here the same pixels are painted with
//   plain fills, opaque: the picture's translucent shades blended over the group
//   box's Window colour, the plain background that the panel's group boxes lie on.
// - Scroll bars: Fusion draws their gradients and outlines over their whole
//   length; here the base style paints them a short band at a time. Where a
//   band cuts through the outline of the slider or an arrow button, the corners
//   inside the band may come out a shade darker.
class PanelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;

private:
    void drawGroupBoxFrame(const QStyleOption *option, QPainter *painter) const;
};
