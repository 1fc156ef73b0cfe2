// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <optional>

// The user's autostart entry (freedesktop.org's Desktop Application Autostart)
// that puts the profile back onto the card at each login:
// $XDG_CONFIG_HOME/autostart/tarvendoquil-restore.desktop, which runs
// "tarvendoquil --load" with the arguments that name the card and its driver
// ("--driver alsa --card Live", "--driver simulated"), and "--preset NAME"
// when a preset is given.
QString autostartEntryPath();

// The entry's text; the preset's name must be a preset name (isPresetName).
// The card's arguments are bytes, as the card's name is. Nothing when one
// cannot go into the Exec key as it is, which holds ASCII only: a byte beyond
// it, or a control character other than a line end, a tab or a carriage
// return (which go as escapes).
std::optional<QByteArray> autostartEntryText(const QByteArrayList &cardArguments, const std::optional<QString> &preset);

// The entry is reached as the profile is (system/UserFiles.h): the user's own
// links are followed, nothing else that stands at its place is read, written
// or removed.

// Writes the entry whole, atomically, into a folder of the user's own that no
// one else may write to; false, with one line on stderr, when it cannot, and
// the entry that was there stays as it was.
bool writeAutostartEntry(const QByteArrayList &cardArguments, const std::optional<QString> &preset);

// Removes the entry (a link of the user's own there, not what it leads to);
// true when it is gone or was never there; false, with one line on stderr,
// when it stays.
bool removeAutostartEntry();

struct AutostartState {
    bool on = false;                // the entry is there and not hidden
    QString command;                // its command line as the desktop runs it
    std::optional<QString> preset;  // when it runs "tarvendoquil --load --preset NAME"
    std::optional<QString> card;    // when it runs "tarvendoquil --load --card NAME"
    std::optional<QString> driver;  // when it runs "tarvendoquil --load --driver alsa|simulated"
    bool loadsTheProfile = false;   // it runs "tarvendoquil --load", with or without these
    bool refused = false;           // what stands at its place cannot be read, said in one line on stderr
};
AutostartState readAutostartEntry();

// The arguments of a desktop entry's Exec value, unescaped and unquoted as the
// Desktop Entry rules say; nothing when the value breaks them.
std::optional<QStringList> execArguments(const QByteArray &value);
