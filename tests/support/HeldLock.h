// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// Another opening of the lock file at path (made when missing), locked without
// waiting, as a writer that holds it until the descriptor is closed; -1 when
// it cannot be opened or someone holds it already.
int holdLock(const QString &path);
