// The yardstick for the whole-process figures: a Qt Widgets program that shows
// one empty window of the panel's client size, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvendoquil minimal window"));
    window.setFixedSize(523, 431);
    window.show();
    return app.exec();
}
