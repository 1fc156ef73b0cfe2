// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The pieces of one INI line as QSettings (Qt 6, INI format) writes and reads
// them, so that what either writes the other reads alike:
//  - a key keeps ASCII letters, digits, '_', '-' and '.', writes '/' as '\',
//    any other character up to U+00FF as "%XX" and the rest as "%UXXXX" per
//    UTF-16 unit: "Living Room" is "Living%20Room". Read back, a key is trimmed
//    of ASCII white space only, loses one byte-order mark at its start, and a
//    '%' without two hex digits (or 'U' and four) after it is a '%';
//  - a binary value is "@ByteArray(...)" with C-like escapes ("\0", "\n",
//    "\x1f", "\\", "\""), a hex digit after a numeric escape escaped too, and
//    the whole value in double quotes when it holds ',', ';' or '='.

// The blanks that a value's reading skips or drops: space and tab.
inline bool isIniBlank(char c)
{
    return c == ' ' || c == '\t';
}
// What a key and a section's name are trimmed of: ASCII white space.
inline bool isIniSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool isIniBreak(char c)
{
    return c == '\n' || c == '\r';
}

QByteArray iniKey(QStringView key);
// The key that raw, the text from its line's start to its '=', stands for.
QString keyFromIni(QByteArrayView raw);
// The same when raw, trimmed, is plain ASCII that stands for itself (no '%',
// no '\\'), without a copy; none otherwise.
std::optional<QLatin1StringView> plainIniKey(QByteArrayView raw);
// Whether raw stands for key, asked cheaply.
bool isIniKey(QByteArrayView raw, QStringView key);

// The group that a section's name, the text between '[' and ']', stands for.
struct IniSection {
    bool general = false; // "[General]" in any case: the keys outside any group
    QString name;
};
IniSection sectionFromIni(QByteArrayView raw);

QByteArray iniBytesValue(const QByteArray &bytes);

enum class IniValueKind {
    Bytes, // "@ByteArray(...)", read whole
    Other, // a value of another type: a text, a number, "@Rect(...)"
    // What QSettings reads as something that helps nobody: a list, a quote
    // never closed, "@ByteArray(" that does not read as bytes, a serialized
    // "@Variant(", bytes that are no UTF-8.
    Malformed,
};
struct IniValue {
    IniValueKind kind = IniValueKind::Other;
    QByteArray bytes;
};
// What raw, everything after an entry's '=' up to its end or its comment, holds.
IniValue valueFromIni(QByteArrayView raw);
