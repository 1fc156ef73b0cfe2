// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The window's caption for the card it drives: a simulated card is named in
// it, so a panel started from a launcher does not pass for one on a real card.
QString captionForCard(const QString &caption, bool simulatedCard);
