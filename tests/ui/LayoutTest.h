#pragma once

#include <QObject>

// The window definition: every component where it belongs, with its settings.
class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void component_data();
    void component();
    void groupBoxesLieUnderneath();
    void window();
    void textArea();
    void menu();
    void pictures_data();
    void pictures();
    void windowPlace_data();
    void windowPlace();
    void popupPlace_data();
    void popupPlace();
};
