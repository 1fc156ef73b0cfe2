// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "store/IniLines.h"
#include "system/Words.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// An editor of a profile file's text, in the INI form that QSettings reads and
// writes: sections ("[Presets]", "[General]" or no section at all for the keys
// outside any group) and entries ("Living%20Room=@ByteArray(...)").
//
// It reads a file as QSettings does (store/IniLines.h): "Presets\Speakers" in
// [General] is the same key as Speakers in [Presets], and of two entries of a
// key the one in the deeper section counts, then the last. It decodes only the
// entries it is asked for.
//
// A change rewrites, adds or removes one entry of ours, whole, as far as
// QSettings reads it; every other byte stays as it was, in place (a byte-order
// mark, comments, other writers' entries and odd values, lines it does not
// understand, their line ends). Only of a value whose quote is never closed,
// which runs on to the file's end, is the first line taken as the entry. Every
// change is checked against the whole text: each other entry must read as it
// did, and the changed one as asked. A change that cannot hold to that is not
// made, and says why, naming a line.
class ProfileIni
{
public:
    explicit ProfileIni(QByteArrayView text = {});

    enum class State {
        Absent,
        Bytes, // a binary value, in bytes
        OtherType, // a text, a number: another writer's
        Malformed, // what QSettings reads as nothing of use: see IniValueKind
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
        Words problem; // why the text was left as it was; empty when the change was made or needed none
    };
    // Rewrites the entry that QSettings reads under key, or adds one at the end
    // of its section (or of the text, in a new section).
    Change setBytes(const QString &key, const QByteArray &bytes);
    // Removes every entry of key, or of the group that a key without a slash
    // names ("Presets"); not changed when there was none.
    Change remove(const QString &key);

    QByteArray text() const { return m_text; }

private:
    // One stretch of the text, from and to, replaced by text.
    struct Splice {
        qsizetype from = 0;
        qsizetype to = 0;
        QByteArray text;
    };
    // What a change must leave behind under key: bytes, or nothing.
    struct Goal {
        QString key;
        std::optional<QByteArray> bytes;
    };

    ProfileIni(QByteArray text, std::size_t expectedLines);

    const IniSection &sectionOf(const IniLine &line) const { return m_lines.sections[std::size_t(line.section)]; }
    QByteArrayView rawKeyOf(const IniLine &line) const;
    QString keyOf(const IniLine &line) const;
    QString fullKeyOf(const IniLine &line) const;
    IniValue valueOf(const IniLine &line) const;
    // For each section, where in key the key begins that its entries must
    // hold to stand for key; -1 for a section that no entry of key can be in.
    std::vector<qsizetype> keysInSections(const QString &key) const;
    // The entry that QSettings reads under key.
    const IniLine *winner(const QString &key) const;
    // The entries of key, or of its group when it has no slash.
    std::vector<std::size_t> entriesOf(const QString &key) const;
    qsizetype firstLineEnd(const IniLine &line) const;
    QByteArray lineBreak() const;
    // What must come before text added at the end, so that it begins a line.
    QByteArray separatorAtEnd(const QByteArray &lineEnd) const;

    Change changed(const std::vector<Splice> &splices, const std::vector<std::size_t> &replaced, const Goal &goal);
    Words goalMissed(const ProfileIni &after, const Goal &goal, const std::vector<Splice> &splices) const;
    Words alteration(const ProfileIni &after, const std::vector<Splice> &splices, const std::vector<std::size_t> &replaced) const;
    bool sameLine(const IniLine &line, const ProfileIni &after, const IniLine &now, qsizetype shift) const;
    bool sameReading(const IniLine &line, const ProfileIni &after, const IniLine &now, qsizetype shift) const;
    Words described(const IniLine &line, qsizetype number) const;
    qsizetype lineNumber(qsizetype position) const;

    QByteArray m_text;
    IniLines m_lines;
};

// A key as QSettings takes it: no slash at either end, none doubled.
QString normalizedProfileKey(const QString &key);
