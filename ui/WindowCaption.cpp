// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/WindowCaption.h"

#include <QCoreApplication>

QString captionForCard(const QString &caption, bool simulatedCard)
{
    // Untranslated, "Mixer" becomes "Mixer (simulated card)"; for a real card it stays "Mixer".
    return simulatedCard ? QCoreApplication::translate("WindowCaption", "%1 (simulated card)").arg(caption) : caption;
}
