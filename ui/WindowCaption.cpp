// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/WindowCaption.h"

QString captionForCard(const QString &caption, bool simulatedCard)
{
    return simulatedCard ? caption + QStringLiteral(" (simulated card)") : caption;
}
