#pragma once

#include <QObject>

// The panel's style paints group boxes and scroll bars as the base style does.
class PanelStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void paintsAsTheBaseStyle_data();
    void paintsAsTheBaseStyle();
};
