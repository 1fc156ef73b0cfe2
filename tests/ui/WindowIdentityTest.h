#pragma once

#include <QObject>

// What a screen reader and the desktop learn of the window: a plain name for
// every component, none twice, and the window icon in both densities.
class WindowIdentityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accessibleNames();
    void windowIcon();
};
