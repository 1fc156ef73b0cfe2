// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/ControlSet.h"

#include <QObject>

// Tells its owner which controls of a card changed, whoever changed them:
// another program, another panel or the owner's own writes. It wakes only when
// the card has something to tell, on the thread that made it; no timer, no
// polling. This one watches nothing and never reports: what a card that
// cannot be followed gives.
class CardWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CardWatcher(QObject *parent = nullptr);

Q_SIGNALS:
    // Once per wake-up, after everything pending has been taken in.
    void changed(const ControlSet &controls);
    // The card can no longer be followed; one line on stderr has said why.
    // Nothing is reported after it.
    void lost();
};
