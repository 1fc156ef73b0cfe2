// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the whole-process figures: a Qt Widgets program that shows
// one empty window of the panel's client size, and nothing else. With --label
// the window shows one line of text as well, which is what any window with text
// pays for fonts on top of the empty one. With --faces it shows one label in
// each of the four faces that the panel's window definition uses, the least
// that the panel's text can cost.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace
{
struct Face {
    const char *family;
    int points;
    QFont::Weight weight;
    bool italic;
};
constexpr Face PanelFaces[] = {
    {"DejaVu Sans", 9, QFont::Normal, false},
    {"DejaVu Sans", 9, QFont::Bold, false},
    {"DejaVu Serif", 10, QFont::Normal, true},
    {"DejaVu Serif", 10, QFont::Bold, true},
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvendoquil minimal window"));
    window.setFixedSize(523, 431);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Master"), &window);
    if (arguments.contains(QStringLiteral("--faces"))) {
        int top = 0;
        for (const Face &face : PanelFaces) {
            auto *const label = new QLabel(QStringLiteral("Master"), &window);
            label->setFont(QFont(QString::fromLatin1(face.family), face.points, face.weight, face.italic));
            label->move(0, top);
            top += 20;
        }
    }
    window.show();
    return app.exec();
}
