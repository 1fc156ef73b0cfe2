// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QCoreApplication;
class QLocale;

// Shows the window's texts in the first of the locale's languages, in the
// user's order, that the panel has a translation for, English among them, and
// Qt's own texts (the standard buttons, the names of keys) in the same
// language. Where English comes first nothing is looked up or installed.
// The translators belong to the application. Lines on stderr and the output
// of the commands stay English: scripts read them.
void installWindowLanguages(QCoreApplication &application, const QLocale &locale);
