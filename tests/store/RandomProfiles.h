// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

using ProfileEntries = QList<std::pair<QString, QVariant>>;

// Random profiles of two kinds: the entries that QSettings writes (the
// panel's values and presets of random names and 38 random bytes, beside
// other writers' entries), and texts as people write them by hand in an
// editor: quotes across lines, CR, CRLF and mixed line ends, backslash
// continuations (at the text's end too), a byte-order mark followed by blanks,
// no-break and other Unicode blanks in keys and sections' names, '%' escapes
// with 0 to 4 digits, "Presets\NAME" keys in [General] and before any section,
// duplicate keys and sections, lines without '=', very long lines.
class RandomProfiles
{
public:
    explicit RandomProfiles(quint32 seed);

    int bounded(int limit) { return int(m_random.bounded(limit)); }
    bool oneIn(int chances) { return bounded(chances) == 0; }
    QByteArray record();

    // Mostly the names a command line may give; now and then any character.
    QString presetName();
    QString presetKey() { return QStringLiteral("Presets/") + presetName(); }
    // For QSettings to write.
    ProfileEntries entries();

    // A text as a hand may leave it.
    QByteArray handWritten();
    // The names of presets that the last hand-written text may hold, and
    // that an edit of it may name.
    QStringList handWrittenNames() const { return m_names; }
    // A name that the last hand-written text used, or a new one.
    QString handWrittenName();

private:
    std::pair<QString, QVariant> foreignEntry();
    QByteArray lineBreak();
    QByteArray blanks();
    QByteArray unicodeBlanks();
    QByteArray key();
    QByteArray percentKey();
    QByteArray sectionName();
    QByteArray value();
    QByteArray line();
    QByteArray pick(const QByteArrayList &choices) { return choices[bounded(int(choices.size()))]; }

    QRandomGenerator m_random;
    int m_lineEnds = 0; // of the text being written: LF, CR LF, CR or mixed
    QStringList m_names;
    QByteArrayList m_lines;
};
