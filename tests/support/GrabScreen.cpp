// SPDX-License-Identifier: GPL-2.0-or-later
// Saves a picture of the whole X screen, or of the part at X,Y of size WxH, as
// PNG: grab_screen <file.png> [X Y W H]. The real-window tests keep one per
// step and compare parts of the window, with no image tools needed.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 6) {
        std::fputs("usage: grab_screen <file.png> [X Y W H]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication app(argc, argv);
    // The whole screen unless a part is given.
    int x = 0, y = 0, width = -1, height = -1;
    if (argc == 6) {
        x = std::atoi(argv[2]);
        y = std::atoi(argv[3]);
        width = std::atoi(argv[4]);
        height = std::atoi(argv[5]);
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0, x, y, width, height);
    return picture.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
