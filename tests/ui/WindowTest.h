#pragma once

#include <QObject>

// The shown window: keyboard focus, the context menu and the menu's keys.
class WindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabWalk_data();
    void tabWalk();
    void contextMenu_data();
    void contextMenu();
    void contextMenuByKeyboard();
    void shortcut_data();
    void shortcut();
};
