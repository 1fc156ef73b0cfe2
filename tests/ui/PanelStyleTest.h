// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The panel's own group-box frames and scroll bars: where their lines and
// parts lie, and that they are painted in the palette's colours alone.
class PanelStyleTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void groupBoxFrameIsEtchedInsideTheBox_data();
    void groupBoxFrameIsEtchedInsideTheBox();
    void scrollBarPartsLieWhereTheGeometrySays_data();
    void scrollBarPartsLieWhereTheGeometrySays();
};
