// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls/PanelComponents.h"
#include "mixer/DecibelLevel.h"

#include <QString>

// A level as a pointer's tip and a screen reader tell it: "-20.0 dB" with a
// real minus sign, "+12.0 dB" above zero, "0.0 dB" at zero, one decimal, in
// the default locale's digits and decimal sign ("-20,0 dB" in German);
// "muted" for silence; empty where the card has no scale.
QString decibelText(const DecibelLevel &level);

// From now on every volume slider tells its level in dB from the card's own
// scale, whenever its position changes (keys, pointer, Load, the card's own
// changes): in its tooltip and accessible description, and in its edit's
// tooltip and accessible description, which goes on to say which keys change
// the level from the edit. Shown at once for the positions they hold. The 3D
// depth, a count of steps with no dB, keeps what the window definition gives
// it.
void ShowLevelsInDecibels(const PanelComponents &components);
