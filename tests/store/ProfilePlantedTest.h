// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// Whatever stands at the profile's place or its lock, the store neither hangs,
// nor floods its memory, nor writes outside the profile's folder, nor leaves a
// refused save for a later Load or Save to find.
class ProfilePlantedTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    ProfilePlantedTest();

private Q_SLOTS:
    void plantedProfileNeitherHangsNorEscapes_data();
    void plantedProfileNeitherHangsNorEscapes();
};
