#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The panel's style paints group boxes and scroll bars as the base style does.
class PanelStyleTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void initTestCase();
    void paintsAsTheBaseStyle_data();
    void paintsAsTheBaseStyle();
};
