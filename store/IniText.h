// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The pieces of one INI line as QSettings writes and reads them, so that what
// either writes the other reads alike:
//  - a key keeps ASCII letters, digits, '_', '-' and '.', writes '/' as '\',
//    any other character up to U+00FF as "%XX" and the rest as "%UXXXX" per
//    UTF-16 unit: "Living Room" is "Living%20Room";
//  - a binary value is "@ByteArray(...)" with C-like escapes ("\0", "\n",
//    "\x1f", "\\", "\""), a hex digit after a numeric escape escaped too, and
//    the whole value in double quotes when it holds ',', ';' or '='.

bool isIniBlank(char32_t c);

QByteArray iniKey(QStringView key);
// The key that raw, as a file holds it, stands for; empty when it cannot be one
// of ours (a quote or a line break in it).
QString keyFromIni(QStringView raw);

QByteArray iniBytesValue(const QByteArray &bytes);

enum class IniValueKind {
    Bytes, // "@ByteArray(...)", read whole
    Other, // a value of another type: a text, a number, a list, "@Rect(...)"
    Malformed, // a quote never closed, or "@ByteArray(" that does not read as one
};
struct IniValue {
    IniValueKind kind = IniValueKind::Other;
    QByteArray bytes;
};
// What raw, everything after the entry's '=' up to its end, holds.
IniValue valueFromIni(QStringView raw);
