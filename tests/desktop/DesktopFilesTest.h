#pragma once

#include <QObject>

// What the desktop reads of the program: the desktop entry, the software-centre
// entry and the manual page, each through its own validator, and the launcher icons.
class DesktopFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validates_data();
    void validates();
    void launcherIcon_data();
    void launcherIcon();
};
