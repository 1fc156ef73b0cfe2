// SPDX-License-Identifier: GPL-2.0-or-later
// Writes a launcher icon of the given size as a PNG: an XPM picture drawn for
// exactly that size, or the scalable SVG picture rendered at it. The icons are
// kept rendered in app/icons/ (tools/render-icons), so neither the build nor
// the program needs the SVG module.
// Usage: tarvendoquil_render_icon <picture.xpm|picture.svg> <size> <icon.png>

#include "tests/app/IconRendering.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <picture.xpm|picture.svg> <size> <icon.png>\n", argv[0]);
        return 2;
    }
    const int size = QString::fromLatin1(argv[2]).toInt();
    const QImage icon = size > 0 ? renderedIcon(QString::fromLocal8Bit(argv[1]), size) : QImage();
    if (icon.isNull() || icon.size() != QSize(size, size)) {
        std::fprintf(stderr, "%s: no picture of %s by %s px\n", argv[1], argv[2], argv[2]);
        return 1;
    }
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
        return 1;
    }
    return 0;
}
