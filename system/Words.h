// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <concepts>

// What the program tells the user, in two languages at once: English, for a
// line on stderr, which scripts read and which stays English in every locale,
// and the window's language, for a box.
//
// Words are built from a pattern marked for translation,
// QT_TRANSLATE_NOOP(context, "%1 is not writable"), and its parts, one for each
// of %1 to %9: words themselves, or values that read the same in every language
// (a path, a number, a name). A pattern is a whole clause, or a whole phrase,
// with its subject as a placeholder too, so that each language puts every part
// where it belongs. Without a translator (the commands, the C locale) the two
// languages give the same text.
class Words
{
public:
    // One part of a pattern.
    class Part
    {
    public:
        Part(const Words &words);
        // A value, the same in every language.
        Part(const QString &value);
        template <std::integral Number>
            requires(!std::same_as<Number, bool> && !std::same_as<Number, char>)
        Part(Number number)
            : Part(QString::number(number))
        {
        }

    private:
        friend class Words;
        QString m_english;
        QString m_inWindowLanguage;
    };

    // Nothing said: what a problem is when nothing went wrong.
    Words() = default;
    Words(const char *context, const char *pattern, const QList<Part> &parts = {});

    // The C library's text for an errno value: errorText() in English, and in
    // the window the C library's own text in the language of its messages
    // (LC_MESSAGES, LANGUAGE), which the application object takes from the
    // desktop as the window does.
    static Words systemError(int error);

    bool isEmpty() const { return m_english.isEmpty(); }
    const QString &english() const { return m_english; }
    const QString &inWindowLanguage() const { return m_inWindowLanguage; }

    bool operator==(const Words &) const = default;

private:
    QString m_english;
    QString m_inWindowLanguage;
};
