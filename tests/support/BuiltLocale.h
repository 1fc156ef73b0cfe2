// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// A locale of the C library, such as "de_DE", compiled with localedef into
// folder as "<name>.UTF-8", for tests that need a language whatever locales
// this machine has. Set LOCPATH to folder before setlocale() to use it; false
// when localedef is missing or fails.
bool buildLocale(const QString &folder, const QString &name);
