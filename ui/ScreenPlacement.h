// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window's place: its frame's lower-left corner 393 px right of and 355 px
// above the screen's lower-left corner, moved as little as needed to keep the
// whole frame inside the available area. Gives the frame's top-left corner.
QPoint windowPlace(const QRect &screen, const QRect &available, QSize frame);

// A popup with its lower-left corner at the pointer, moved as little as needed
// to stay inside the available area. Gives the popup's top-left corner.
QPoint popupPlace(QPoint pointer, QSize popup, const QRect &available);
