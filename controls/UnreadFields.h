// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/SettingsFields.h"

#include <QString>

// The controls of the fields that hold no value of the card's, which must not
// be saved, each named once, in record order, as the driver names it. Empty
// when there is no such field.

// For a line on stderr, English in every locale:
// "\"Aux Playback Volume\", \"Wave LFE Playback Volume\"".
QString unreadControls(const FieldSet &unread);

// For a sentence of the window: each name quoted as the window's language
// quotes a name, several joined as that language lists them
// ("„Aux Playback Volume“ und „Wave LFE Playback Volume“"); untranslated,
// exactly what unreadControls() gives.
QString unreadControlsInWindowLanguage(const FieldSet &unread);
