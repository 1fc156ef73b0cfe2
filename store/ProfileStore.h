// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "system/Words.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The user profile: binary values under an application name and a key, kept in
// the INI file <application>.ini in the user's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config). A key may name a group: the
// preset "Presets/Speakers" is the key Speakers in the section [Presets].
//
// Nothing at the file's place hangs a call or floods its memory: a FIFO, a
// device or a folder there is neither read nor written; a file over 1 MiB is
// neither read nor replaced, and no change makes a file pass that bound; a link
// that another user owns is not followed; a folder that others may write into
// is not written into; a lock that stays busy is given up after a second. Every
// such problem is one line on stderr.

// Where the panel keeps its settings record.
inline constexpr QLatin1StringView ProfileApplication{"Tarvendoquil"};
inline constexpr QLatin1StringView ProfileKey{"Values"};

// Stores length bytes from data under application and key, replacing the whole
// file atomically. Gives false, with one line on stderr, when the file cannot be
// written; the entry stored before then stays as it was.
bool WriteProfileData(const QString &application, const QString &key, const void *data, qint32 length);

// length goes in as the capacity of buffer and comes back as the number of bytes
// delivered. Only a binary value of exactly that capacity is delivered; anything
// else (no entry, a longer or shorter value, a text) delivers nothing, gives
// false and leaves buffer untouched. An unreadable or oversized file, or an entry
// under key that cannot be read (one meant as binary, or with a quote never
// closed), also puts one line on stderr.
bool QueryProfileData(const QString &application, const QString &key, void *buffer, qint32 &length);

// The keys of one group of the profile, sorted ("Presets" gives the presets' names).
QStringList ProfileKeys(const QString &application, const QString &group);
// The same, but nothing when the file cannot be read (its line said), which
// is no empty group.
std::optional<QStringList> ReadProfileKeys(const QString &application, const QString &group);

// Removes one entry (key may name a group: "Presets/Speakers"), replacing the file atomically; false with one line when the file cannot be written.
bool RemoveProfileData(const QString &application, const QString &key);

// The same two operations, also telling why the file let them down, for
// saying so to the user.
struct ProfileOutcome {
    bool done = false; // what WriteProfileData or QueryProfileData give
    QString fileName; // the profile file
    Words problem; // why the file could not be written or read, in plain words (English on stderr); empty when it could
};
ProfileOutcome WriteProfileEntry(const QString &application, const QString &key, const void *data, qint32 length);
ProfileOutcome QueryProfileEntry(const QString &application, const QString &key, void *buffer, qint32 &length);
