// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The record's field functions against the stored byte image: little-endian
// levels at their offsets on any machine, and nothing else touched.
class SettingsRecordTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void levelIsStoredLowByteFirst_data();
    void levelIsStoredLowByteFirst();
    void storedImageRoundTrips();
};
