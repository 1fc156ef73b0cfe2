// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/UnreadFields.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace
{
QStringList unreadNames(const FieldSet &unread)
{
    QStringList names;
    for (const SettingsField &row : SettingsFields) {
        if (!unread.test(static_cast<std::size_t>(row.field)) || !row.control)
            continue;
        const QString name = QLatin1StringView(row.controlName());
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QStringList quoted(const QStringList &names, const QString &pattern)
{
    QStringList quotedNames;
    for (const QString &name : names)
        quotedNames.append(pattern.arg(name));
    return quotedNames;
}

// The language whose list form joins the names is the one the sentence is
// shown in; untranslated that is C, whose list is the ", " that the line on
// stderr has always used (English would put an "and" in).
QLocale listLanguage()
{
    //: The locale whose list form joins several names in a sentence: your
    //: translation's language (de, fr). C keeps the English list "A, B, C".
    return QLocale(QCoreApplication::translate("UnreadFields", "C"));
}
}

QString unreadControls(const FieldSet &unread)
{
    return quoted(unreadNames(unread), QStringLiteral("\"%1\"")).join(QStringLiteral(", "));
}

QString unreadControlsInWindowLanguage(const FieldSet &unread)
{
    //: A control's name, as the card's driver gives it ("CD Playback Volume"),
    //: quoted as your language quotes a name in a sentence.
    const QString pattern = QCoreApplication::translate("UnreadFields", "\"%1\"");
    return listLanguage().createSeparatedList(quoted(unreadNames(unread), pattern));
}
