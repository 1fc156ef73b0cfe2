// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>

// The panel's own group-box frames, scroll bars and focus frames: where their
// lines and parts lie, and that they are painted in the palette's colours alone
// (the focus frame in a colour that stands out on the panel).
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
    void contrastRatio_data();
    void contrastRatio();
    void focusColourStandsOutOnAnyEntryField_data();
    void focusColourStandsOutOnAnyEntryField();
    void focusFrameInTheWindow_data();
    void focusFrameInTheWindow();
};
