// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDir>

// Whether the kernel has sound cards; tested without opening any of them, so
// that tests that would reach a real card can skip instead.
inline bool machineHasSoundCards()
{
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("controlC*")}, QDir::System).isEmpty();
}
