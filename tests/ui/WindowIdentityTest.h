#pragma once

#include <QObject>

// What a screen reader and the desktop learn of the window: a plain name for
// every component, none twice.
class WindowIdentityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accessibleNames();
};
