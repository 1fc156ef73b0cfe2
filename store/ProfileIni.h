// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

struct IniValue;

#include <optional>
#include <vector>

// An editor of a profile file's text, in the INI form that QSettings reads and
// writes: sections ("[Presets]", "[General]" or no section at all for the keys
// outside any group) and entries ("Living%20Room=@ByteArray(...)").
//
// It reads only the entries it is asked for, and a change rewrites, adds or
// removes the lines of that one entry: every other byte stays as it was, in
// place (a byte-order mark, comments, other writers' entries and odd values,
// lines it does not understand, their line ends). A line that it does not
// understand hides nothing from it; it reads a file as QSettings does, the
// last of two equal keys counting, a quote that is never closed running on to
// the file's end.
class ProfileIni
{
public:
    explicit ProfileIni(QByteArrayView text = {});

    enum class State {
        Absent,
        Bytes, // a binary value, in bytes
        OtherType, // a text, a number, a list: another writer's
        Malformed, // meant as a binary value, or with a quote never closed, and not readable
    };
    struct Entry {
        State state = State::Absent;
        QByteArray bytes;
        int line = 0; // where the entry begins, from 1; 0 when absent
    };
    // The entry under key ("Values", "Presets/Speakers").
    Entry entry(const QString &key) const;
    // Its bytes when it holds a binary value.
    std::optional<QByteArray> bytes(const QString &key) const;
    // The keys directly in group, sorted, as QSettings' childKeys() gives them.
    QStringList childKeys(const QString &group) const;

    struct Change {
        bool changed = false;
        QString problem; // why the text was left as it was; empty when the change was made or needed none
    };
    // Rewrites the entry's line, or adds one at the end of its section (or of
    // the text, in a new section). Refused when the changed text would not
    // read back the bytes: after a quote that is never closed, for one.
    Change setBytes(const QString &key, const QByteArray &bytes);
    // Removes every entry of key, or of the group that a key without a slash
    // names ("Presets"); not changed when there was none.
    Change remove(const QString &key);

    QByteArray text() const { return m_text; }

private:
    struct Section {
        bool general = false;
        QString name;
    };
    struct Line {
        enum class Kind { Other, Comment, Section, Entry } kind = Kind::Other;
        qsizetype begin = 0;
        qsizetype firstBreak = -1; // where its first line ends; -1 when at the text's end
        qsizetype contentEnd = 0; // before its line break
        qsizetype end = 0; // after its line break
        bool openQuote = false; // runs on to the text's end in a quote
        std::size_t section = 0; // in m_sections
        QString key; // of an entry
        qsizetype valueBegin = 0;
    };

    void scan();
    bool belongs(const Line &line, const QString &key) const;
    bool isIn(const Line &line, const QString &sectionName, bool general) const;
    const Line *lastEntry(const QString &key) const;
    qsizetype lineNumber(qsizetype position) const;
    IniValue valueOf(const Line &line) const;
    // The end of what an edit of the line replaces: the first line only, when
    // it opens a quote that runs on to the text's end or cannot be read.
    qsizetype editedEnd(const Line &line, bool withBreak) const;
    Change verified(const QString &key, const std::optional<QByteArray> &expected, QByteArray before);
    QByteArray lineBreak() const;

    QByteArray m_text;
    std::vector<Section> m_sections;
    std::vector<Line> m_lines;
};

// A key as QSettings takes it: no slash at either end, none doubled.
QString normalizedProfileKey(const QString &key);
