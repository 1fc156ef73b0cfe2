#include "ui/PanelStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace
{
// Fusion's frame picture, 98 x 38 with 6-pixel corners: its first row and
// column are clear, then an outer line, an inner line and the inside, each of
// one translucent shade along the edges. Only the corners are rounded off.
constexpr QRgb OuterLine = 0x32757575;
constexpr QRgb InnerLine = 0x07000000;
constexpr QRgb Inside = 0x03000000;
constexpr QRgb OuterNearCorner = 0x346c6c6c; // two pixels from a corner, on the outer line
constexpr QRgb InnerNearCorner = 0x08000000; // three pixels from a corner, on the inner line
constexpr QRgb InnerByCornerRow = 0x0a000000; // next to the inner corner, along the row
constexpr QRgb InnerByCornerColumn = 0x09000000; // next to the inner corner, along the column

// The shades that differ between the top-left and bottom-right corners and the
// other two.
struct CornerShades {
    QRgb corner;
    QRgb besideInRow;
    QRgb besideInColumn;
    QRgb innerCorner;
};
constexpr CornerShades FallingDiagonal{0x0d272727, 0x345d5d5d, 0x39626262, 0x1f5a5a5a};
constexpr CornerShades RisingDiagonal{0x0c151515, 0x37666666, 0x355b5b5b, 0x1e5e5e5e};

// Fusion's room between the top of the group box and its frame, under the title.
constexpr int TitleGap = 3;

// The raster engine hands a translucent or gradient fill to its worker threads
// from this many spans on: rows of a fill, or single pixels of a line.
constexpr int ParallelSpans = 96;

// How far a band's picture reaches beyond the band at either end.
constexpr int BandMargin = 2;

// x * alpha / 255, rounded as the raster paint engine rounds it.
int scaled(int x, int alpha)
{
    const int product = x * alpha;
    return (product + (product >> 8) + 0x80) >> 8;
}

// A translucent shade drawn over an opaque background.
QColor over(const QColor &background, QRgb shade)
{
    const QRgb top = qPremultiply(shade);
    const int keep = 255 - qAlpha(shade);
    return QColor(qRed(top) + scaled(background.red(), keep), qGreen(top) + scaled(background.green(), keep),
                  qBlue(top) + scaled(background.blue(), keep));
}
}

void PanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        drawGroupBoxFrame(option, painter);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const QRect &area = option->rect;
    const bool across = area.width() > area.height();
    const int length = across ? area.width() : area.height();
    // A band's picture, margins included, has an outline (both long sides and
    // both ends) shorter than the threshold.
    const int band = (ParallelSpans - 1) / 2 - (across ? area.height() : area.width()) - 2 * BandMargin;
    if (control != CC_ScrollBar || length < ParallelSpans || band < 1) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band is painted on a picture of its own, whose edges hold every line
    // and fill of the base style to the band (a clip would not: the base style
    // sets its own). The picture reaches a little into the neighbouring bands,
    // where a line cut off by its edge may end differently, and only the band
    // itself is copied.
    const qreal ratio = painter->device()->devicePixelRatioF();
    for (int start = 0; start < length; start += band) {
        const int size = std::min(band, length - start);
        const QRect part = across ? QRect(area.left() + start, area.top(), size, area.height())
                                  : QRect(area.left(), area.top() + start, area.width(), size);
        const QRect painted = across ? part.adjusted(-BandMargin, 0, BandMargin, 0) : part.adjusted(0, -BandMargin, 0, BandMargin);
        QImage picture(painted.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter partPainter(&picture);
        partPainter.translate(-painted.topLeft());
        QProxyStyle::drawComplexControl(control, option, &partPainter, widget);
        partPainter.end();
        const QPoint offset = part.topLeft() - painted.topLeft();
        painter->drawImage(part.topLeft(), picture, QRectF(QPointF(offset) * ratio, QSizeF(part.size()) * ratio));
    }
}

void PanelStyle::drawGroupBoxFrame(const QStyleOption *option, QPainter *painter) const
{
    const int top = std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + TitleGap;
    const QRect outer = option->rect.adjusted(1, top + 1, 0, 0);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const QColor background = option->palette.color(QPalette::Window);
    const auto paint = [&](const QRect &area, QRgb shade) {
        painter->fillRect(area, over(background, shade));
    };
    const auto ring = [&](const QRect &line, QRgb shade) {
        paint(QRect(line.left(), line.top(), line.width(), 1), shade);
        paint(QRect(line.left(), line.bottom(), line.width(), 1), shade);
        paint(QRect(line.left(), line.top() + 1, 1, line.height() - 2), shade);
        paint(QRect(line.right(), line.top() + 1, 1, line.height() - 2), shade);
    };
    paint(inner.adjusted(1, 1, -1, -1), Inside);
    ring(outer, OuterLine);
    ring(inner, InnerLine);

    // Each corner seen from its own pixel: along its row (x) and its column (y), inwards.
    const auto corner = [&](QPoint at, int toRow, int toColumn, const CornerShades &shades) {
        const auto pixel = [&](int x, int y, QRgb shade) {
            paint(QRect(at.x() + x * toRow, at.y() + y * toColumn, 1, 1), shade);
        };
        pixel(0, 0, shades.corner);
        pixel(1, 0, shades.besideInRow);
        pixel(0, 1, shades.besideInColumn);
        pixel(2, 0, OuterNearCorner);
        pixel(0, 2, OuterNearCorner);
        pixel(1, 1, shades.innerCorner);
        pixel(2, 1, InnerByCornerRow);
        pixel(1, 2, InnerByCornerColumn);
        pixel(3, 1, InnerNearCorner);
        pixel(1, 3, InnerNearCorner);
    };
    corner(outer.topLeft(), 1, 1, FallingDiagonal);
    corner(outer.topRight(), -1, 1, RisingDiagonal);
    corner(outer.bottomLeft(), 1, -1, RisingDiagonal);
    corner(outer.bottomRight(), -1, -1, FallingDiagonal);
}
