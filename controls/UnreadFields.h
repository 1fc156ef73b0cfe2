// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/SettingsFields.h"

#include <QString>

// Why the record must not be saved while some fields hold no value of the
// card's: "the card's "Master Playback Volume" could not be read", each
// control named once, in record order. Empty when there is no such field.
QString unreadFieldsProblem(const FieldSet &unread);
