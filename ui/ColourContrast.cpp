// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace
{
// One sRGB channel, 0 to 1, made linear again.
qreal linearChannel(qreal channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

qreal relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) + 0.0722 * linearChannel(rgb.blueF());
}
}

qreal contrastRatio(const QColor &one, const QColor &other)
{
    const qreal a = relativeLuminance(one) + 0.05;
    const qreal b = relativeLuminance(other) + 0.05;
    // The larger goes on top, so the order of the arguments does not matter; the added 0.05 keeps
    // the divisor above zero.
    return std::max(a, b) / std::min(a, b);
}
