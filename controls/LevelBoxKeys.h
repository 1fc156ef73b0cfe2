// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/PanelComponents.h"

#include <QString>

class QAbstractSlider;

// The level boxes are in the tab order where the Master, CD and AUX sliders
// are not: from now on Up, Down, Page Up and Page Down on a level box go to its
// slider, which steps as it does for those keys itself (its change event, the
// card's write, a linked partner). The box stays read-only; nothing else that
// is typed there changes anything.
void LetLevelBoxesStepTheirSliders(const PanelComponents &components);

// How a level box changes its level, for a screen reader to tell after the
// level: "Up and Down change it by 1, Page Up and Page Down by 5".
QString levelBoxKeysText(const QAbstractSlider &slider);
