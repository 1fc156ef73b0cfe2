// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/SettingsFields.h"

#include <QString>

// The controls of the fields that hold no value of the card's, which must not
// be saved: "\"Aux Playback Volume\", \"Wave LFE Playback Volume\"", each
// control named once, in record order, as the driver names it. Empty when
// there is no such field.
QString unreadControls(const FieldSet &unread);
