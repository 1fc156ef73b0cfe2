// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A launcher icon of size by size px from its picture: an XPM picture drawn for
// exactly that size as it is, the scalable SVG picture rendered at that size.
// A null image when the picture cannot be read.
QImage renderedIcon(const QString &picture, int size);
