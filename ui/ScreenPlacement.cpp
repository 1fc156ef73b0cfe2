// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/ScreenPlacement.h"

#include <algorithm>

namespace
{
constexpr int WindowLeft = 393;
constexpr int WindowBottom = 355;

// Keeps a rectangle of the given size with its top-left corner near corner inside
// area; where it cannot fit, its top-left corner stays inside.
QPoint keepInside(QPoint corner, QSize size, const QRect &area)
{
    const int x = std::max(std::min(corner.x(), area.x() + area.width() - size.width()), area.x());
    const int y = std::max(std::min(corner.y(), area.y() + area.height() - size.height()), area.y());
    return {x, y};
}
}

QPoint windowPlace(const QRect &screen, const QRect &available, QSize frame)
{
    const QPoint corner(screen.x() + WindowLeft, screen.y() + screen.height() - WindowBottom - frame.height());
    return keepInside(corner, frame, available);
}

QPoint popupPlace(QPoint pointer, QSize popup, const QRect &available)
{
    return keepInside(pointer - QPoint(0, popup.height()), popup, available);
}
