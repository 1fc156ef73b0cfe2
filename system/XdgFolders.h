// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "system/UserFiles.h"

#include <QString>

// The XDG Base Directory rules: a folder variable such as XDG_CONFIG_HOME or
// XDG_RUNTIME_DIR that holds a relative path is invalid and counts as unset.

// Takes a relative value of the variable name out of this process's
// environment, so that every later look-up, Qt's included, takes the default;
// says so in one line the first time.
void dropRelativeXdgFolder(const char *name);

// The folders that hold our files.
enum class XdgFolder {
    Config, // $XDG_CONFIG_HOME, else ~/.config: the profile
    Autostart, // its autostart folder: the login entry
    Runtime, // $XDG_RUNTIME_DIR as Qt checks it, else Qt's checked fallback: the simulated card
};

// Whether a folder is only looked into, or also made and written into.
enum class FolderUse { Look, Write };

struct OurFolder {
    QString path; // empty when there is none (a runtime folder that Qt refuses)
    FileRefusal problem; // for writing: why no file of ours may go there; empty when one may
};

// Where that folder is, by the XDG rules. For writing it is made when it is
// missing, with mode 0700, and checked as readyFolder() checks it; the
// autostart folder's configuration folder is checked too, since whoever may
// write there may replace the autostart folder.
OurFolder ourFolder(XdgFolder which, FolderUse use = FolderUse::Look);
