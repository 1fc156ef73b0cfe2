// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// What pointing at a component tells, and a screen reader: every volume
// slider's level in dB, in the form the panel writes it, renewed on every
// change of position, from the scales a recording driver serves; and every
// captionless box's accessible name as its tooltip.
class ComponentTipsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void textOfALevel_data();
    void textOfALevel();
    void everyVolumeTellsItsLevel_data();
    void everyVolumeTellsItsLevel();
    void everyChangeOfPositionIsTold();
    void withoutScaleNothingIsTold();
    void depthKeepsItsOwnDescription();
    void boxesTellWhatTheyDo_data();
    void boxesTellWhatTheyDo();
};
