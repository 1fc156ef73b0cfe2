// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/DecibelLevel.h"

#include <QByteArray>
#include <QMetaType>

// A level as a failed comparison shows it (found by argument-dependent lookup).
inline char *toString(const DecibelLevel &level)
{
    switch (level.kind) {
    case DecibelLevel::Kind::NoScale:
        return qstrdup("no scale");
    case DecibelLevel::Kind::Muted:
        return qstrdup("muted");
    case DecibelLevel::Kind::Gain:
        break;
    }
    return qstrdup((QByteArray::number(level.hundredths) + " hundredths of a dB").constData());
}

Q_DECLARE_METATYPE(DecibelLevel)
