// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// The C library's locale of a language, such as "de_DE", in UTF-8, compiled
// with localedef into a folder of the test's own and made the process's
// locale while this object lives, whatever locales this machine has, as a
// desktop session's application object makes the user's locale its own. Back
// to C.UTF-8, the tests' locale, at its end.
class BuiltLocale
{
public:
    explicit BuiltLocale(const QString &name);
    ~BuiltLocale();
    BuiltLocale(const BuiltLocale &) = delete;
    BuiltLocale &operator=(const BuiltLocale &) = delete;

    // Whether the locale was built and is in use, and the C library speaks
    // its language (package libc-l10n): strerror() is no longer English.
    bool isSpoken() const { return m_spoken; }

private:
    QTemporaryDir m_folder;
    bool m_spoken = false;
};
