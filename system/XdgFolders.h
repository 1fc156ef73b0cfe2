// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The XDG Base Directory rules: a folder variable such as XDG_CONFIG_HOME or
// XDG_RUNTIME_DIR that holds a relative path is invalid and counts as unset.

// Takes a relative value of the variable name out of this process's
// environment, so that every later look-up, Qt's included, takes the default;
// says so in one line the first time.
void dropRelativeXdgFolder(const char *name);
