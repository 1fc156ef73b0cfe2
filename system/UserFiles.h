// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "system/PrivateFiles.h"
#include "system/Words.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The files of ours that the user may keep elsewhere (the profile, the
// autostart entry), reached by their path so that nothing found at their place
// can hang the caller, flood its memory or redirect a write: no FIFO, device or
// folder is opened, no file over its size bound is read, no link that another
// user owns is followed, and no folder that others may write into is written
// into. A link of the user's own, such as a dotfile kept in a repository, is
// followed to its file, through at most MaxOwnLinks links.
//
// The reads and writes themselves are those of PrivateFiles: this adds the
// following of links and the checks of the folders.

// Why a file cannot be used, in a sentence that calls the file asked for "it"
// and any other by its path: "it is a FIFO, not a regular file",
// "\"/home/u/dots/x\" is not writable"; empty when nothing is wrong.
using FileRefusal = Words;

// Enough for a dotfiles manager's link to a link; more is a loop.
inline constexpr int MaxOwnLinks = 8;

// Makes folder when it is missing, as makeFolder() does (mode 0700 from the
// start, its missing parents too), and says why no file of ours may be written
// there: it cannot be made, is another user's, is open to others for writing,
// or is not writable. named is how the words call it: "its folder" unless given.
FileRefusal readyFolder(const QString &folder);
FileRefusal readyFolder(const QString &folder, const Words &named);

struct UserFileRead {
    QByteArray content; // empty when there is no file
    FileRefusal problem; // empty when read or absent
};
// Reads the file that path leads to when it is a regular file of at most maxKiB KiB.
UserFileRead readUserFile(const QString &path, int maxKiB);

// Replaces the file that path leads to whole, atomically (see replaceFile):
// change gets what the file holds now (nothing when there is none) and gives
// the new content, or none when there is nothing to change. A file over maxKiB
// KiB is left as it is, and so is one that the change would take past it.
// Empty when the file holds the change now, or nothing was to change.
FileRefusal replaceUserFile(const QString &path, int maxKiB, Durability durability,
                            const std::function<std::optional<QByteArray>(const QByteArray &)> &change);

// Removes the file at path, or the user's own link there (not what it leads to);
// empty when it is gone now or was never there. A file over maxKiB KiB is not
// one of ours, and stays.
FileRefusal removeUserFile(const QString &path, int maxKiB);
