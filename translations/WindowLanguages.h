// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLocale>

class QCoreApplication;

// Shows the window's texts in the first of the locale's languages, in the
// user's order, that the panel has a translation for, English among them, and
// Qt's own texts (the standard buttons, the names of keys) in the same
// language. Where English comes first nothing is looked up or installed.
// The translators belong to the application. Lines on stderr and the output
// of the commands stay English: scripts read them.
void installWindowLanguages(QCoreApplication &application, const QLocale &locale);

// Whether the locale of messages (LC_ALL, else LC_MESSAGES, else LANG) is C
// or POSIX, or none is set.
bool messagesLocaleIsC();

// The user's languages as the system gives them, except where the locale of
// messages is C: then the C locale, whatever LANGUAGE lists, as gettext has
// it, so "LANG=C tarvendoquil" is English in a session that lists others.
QLocale userLanguages();
