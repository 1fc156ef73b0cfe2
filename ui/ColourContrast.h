// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>

// How far two colours stand apart for the eye, as the web's accessibility
// guidelines measure it: the ratio of their relative luminances, each plus
// 0.05, the lighter over the darker; from 1 (the same) to 21 (black and white).
qreal contrastRatio(const QColor &one, const QColor &other);
