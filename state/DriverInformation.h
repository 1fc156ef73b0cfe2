// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// "110" -> "1.10", "9" -> ".9": a point before the last two characters, or in
// front of a text shorter than three.
QString VersionText(std::int32_t version);

// The information text that the start-up appends: the driver's version line,
// then seven lines for every card the driver reports.
QStringList DriverInformationLines();
