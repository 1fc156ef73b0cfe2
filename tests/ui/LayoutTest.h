// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The window definition: every component where it belongs, with its settings.
class LayoutTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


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
