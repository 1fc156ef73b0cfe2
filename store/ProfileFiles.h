// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "store/ProfileIni.h"
#include "system/UserFiles.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

// The profile file on disk, reached as every file of ours that the user may
// keep elsewhere is (system/UserFiles.h): no FIFO, device or folder is opened,
// no file over ProfileLimitKiB is read, and no link that another user owns is
// followed; a link of the user's own, such as a dotfile kept in a repository,
// is followed to its file.

inline constexpr int ProfileLimitKiB = 1024;

// <configuration folder>/<application>.ini, the folder being $XDG_CONFIG_HOME
// when it is an absolute path, else ~/.config.
QString profileFilePath(const QString &application);

// What the file holds, or why it cannot be read (see FileRefusal).
using ProfileRead = UserFileRead;
ProfileRead readProfileFile(const QString &path);

// Far longer than any save takes, short enough that a holder that never lets
// go only delays the window.
inline constexpr std::chrono::milliseconds ProfileLockPatience{1000};

// Changes the file at path through edit, which gives false when there is
// nothing to change, and replaces it whole, flushed to the disk, under the lock
// <path>.lock, waited for at most lockPatience. A file over the size bound is
// left as it is, and so is one that the change would take past it. The
// problem, in a sentence that calls the file "it" (see FileRefusal); empty when
// the file holds the change now, or there was nothing to change.
FileRefusal changeProfileFile(const QString &path, const std::function<bool(ProfileIni &)> &edit,
                              std::chrono::milliseconds lockPatience = ProfileLockPatience);
