// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/PointerMenu.h"

#include "ui/ScreenPlacement.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

PointerMenu::PointerMenu(QWidget *window, QMenu *menu)
    : QObject(window)
    , m_window(window)
    , m_menu(menu)
{
    window->installEventFilter(this);
}

bool PointerMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    // A click gives its own place; a key gives the focused component's, which is
    // not where the user looks, so the pointer is asked.
    const auto *const request = static_cast<QContextMenuEvent *>(event);
    const QPoint pointer = request->reason() == QContextMenuEvent::Mouse ? request->globalPos() : QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = m_window->screen();
    m_menu->popup(popupPlace(pointer, m_menu->sizeHint(), screen->availableGeometry()));
    return true;
}
