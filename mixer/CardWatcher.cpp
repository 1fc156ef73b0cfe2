// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/CardWatcher.h"

// Hands the parent to QObject and does nothing more, so this base never emits.
CardWatcher::CardWatcher(QObject *parent)
    : QObject(parent)
{
}
