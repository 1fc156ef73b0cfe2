// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a German or French text does against its language's typography: a
// straight quote or apostrophe, where German writes „…“ and French « … » and
// both ’; in French, a colon, semicolon, question mark or closing guillemet
// without a no-break space before it, or an opening guillemet without one
// after it. Each fault as the text with the place marked; none when it is right.
inline QStringList typographyFaults(const QString &language, const QString &text)
{
    const auto noBreak = [](QChar c) { return c == QChar(0x00a0) || c == QChar(0x202f); };
    const auto at = [&text](qsizetype i) { return text.left(i) + QStringLiteral("▶") + text.mid(i); };
    QStringList faults;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'')
            faults << at(i);
        else if (language == u"fr" && (c == u':' || c == u';' || c == u'?' || c == u'»') && (i == 0 || !noBreak(text.at(i - 1))))
            faults << at(i);
        else if (language == u"fr" && c == u'«' && (i + 1 == text.size() || !noBreak(text.at(i + 1))))
            faults << at(i + 1);
    }
    return faults;
}
