// The yardstick for the whole-process figures: a Qt Widgets program that shows
// one empty window of the panel's client size, and nothing else. With --label
// the window shows one line of text as well, which is what any window with text
// pays for fonts on top of the empty one.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvendoquil minimal window"));
    window.setFixedSize(523, 431);
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Master"), &window);
    window.show();
    return app.exec();
}
