#pragma once

#include <QObject>

// What the desktop reads of the program: the launcher icons.
class DesktopFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launcherIcon_data();
    void launcherIcon();
};
