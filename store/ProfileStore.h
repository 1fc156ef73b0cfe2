#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

// The user profile: binary values under an application name and a key, kept in
// the INI file <application>.ini in the user's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config).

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
// false and leaves buffer untouched. An unreadable or malformed file also puts one
// line on stderr.
bool QueryProfileData(const QString &application, const QString &key, void *buffer, qint32 &length);
