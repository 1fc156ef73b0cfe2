// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

class QMenu;
class QWidget;

// Opens a window's menu for every context-menu request that reaches the window:
// with its lower-left corner at the pointer, for a right click and for the Menu
// key alike, whichever component has the focus. A child of the window.
class PointerMenu : public QObject
{
    Q_OBJECT

public:
    PointerMenu(QWidget *window, QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *const m_window;
    QMenu *const m_menu;
};
