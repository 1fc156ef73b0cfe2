// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/Words.h"

#include "system/StderrLine.h"

#include <QCoreApplication>

#include <cstring>

namespace
{
// The pattern with each %1 to %9 replaced by its part, in one pass: a part
// that holds a "%1" itself (a path may) stays as it is, where QString::arg()
// called part after part would fill it in too.
QString filled(const QString &pattern, const QList<QString> &parts)
{
    Q_ASSERT(parts.size() <= 9);
    QString text;
    text.reserve(pattern.size());
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        if (pattern.at(at) == u'%' && at + 1 < pattern.size()) {
            const char16_t digit = pattern.at(at + 1).unicode();
            const qsizetype number = digit >= u'1' && digit <= u'9' ? digit - u'0' : 0;
            if (number > 0 && number <= parts.size()) {
                text += parts.at(number - 1);
                ++at;
                continue;
            }
        }
        text += pattern.at(at);
    }
    return text;
}
}

Words::Part::Part(const Words &words)
    : m_english(words.m_english)
    , m_inWindowLanguage(words.m_inWindowLanguage)
{
}

Words::Part::Part(const QString &value)
    : m_english(value)
    , m_inWindowLanguage(value)
{
}

Words::Words(const char *context, const char *pattern, const QList<Part> &parts)
{
    QList<QString> english;
    QList<QString> inWindowLanguage;
    english.reserve(parts.size());
    inWindowLanguage.reserve(parts.size());
    for (const Part &part : parts) {
        english << part.m_english;
        inWindowLanguage << part.m_inWindowLanguage;
    }
    m_english = filled(QString::fromUtf8(pattern), english);
    m_inWindowLanguage = filled(QCoreApplication::translate(context, pattern), inWindowLanguage);
}

Words Words::systemError(int error)
{
    Words words;
    words.m_english = QString::fromLocal8Bit(errorText(error));
    words.m_inWindowLanguage = words.m_english;
    // GNU's strerror_r, safe on any thread, unlike strerror(): its text in the
    // language of the C library's messages, for an error that it knows.
    char buffer[256];
    if (strerrordesc_np(error))
        words.m_inWindowLanguage = QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
    return words;
}
