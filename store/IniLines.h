// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "store/IniText.h"

#include <QByteArrayView>

#include <vector>

// The lines of an INI text as QSettings (Qt 6) reads them. A line runs on past
// a line break inside double quotes, and past a backslash before a line break
// (CR LF and LF CR being one break there), but not in a comment: a ';' outside
// quotes comments out the rest of its line. A quote that nothing closes runs
// on to the text's end. Empty lines and the blanks before a line are between
// lines; a byte-order mark is skipped at the text's start, but belongs to the
// first key.
struct IniLine {
    enum class Kind : quint8 {
        Comment, // begins with ';'
        Section, // begins with '['
        Entry, // holds a '=' outside quotes, before any comment
        Other, // none of those, which QSettings reads as nothing
    };
    Kind kind = Kind::Other;
    bool openQuote = false; // runs on to the text's end in a quote
    bool unclosed = false; // a section's name without its ']', which QSettings calls a format error
    quint8 breakLength = 0; // of its own line break: 0 at the text's end, 2 for CR LF
    int section = 0; // the section it is in, or that it begins
    qsizetype begin = 0; // where its first line begins, blanks included
    qsizetype first = 0; // its first character that is no blank
    qsizetype contentEnd = 0; // its line break, or the text's end
    qsizetype equalsAt = -1; // an entry's '='
    qsizetype valueEnd = 0; // where an entry's value ends: its comment, or contentEnd

    qsizetype nextLine() const { return contentEnd + breakLength; } // where the next line begins
    bool terminated() const { return breakLength > 0; }
};

struct IniLines {
    std::vector<IniLine> lines;
    // Section 0 holds the lines before any section's name, which count as [General].
    std::vector<IniSection> sections;
    qsizetype markEnd = 0; // after the byte-order mark, 0 when there is none
    // How the text ends when its last line has no line break of its own: in an
    // escape that waits for its character, or just after a backslash and a
    // single line break, which a next break of the other kind would join.
    bool endsInEscape = false;
    char endsInBreak = 0;
};
// expectedLines, when known (a text that a change made from another), saves
// growing the list of lines line by line.
IniLines scanIni(QByteArrayView text, std::size_t expectedLines = 0);

// Where the key of an entry line begins: the byte-order mark counts for the first.
qsizetype keyBegin(const IniLines &lines, const IniLine &line);
