// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/app/IconRendering.h"

#include <QPainter>
#include <QSvgRenderer>

QImage renderedIcon(const QString &picture, int size)
{
    // The size counts only for an SVG picture; an XPM picture keeps its own, which the caller has
    // to compare.
    if (!picture.endsWith(QLatin1String(".svg")))
        return QImage(picture, "XPM");
    QSvgRenderer renderer(picture);
    if (!renderer.isValid() || size <= 0)
        return QImage();
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    renderer.render(&painter);
    return icon;
}
