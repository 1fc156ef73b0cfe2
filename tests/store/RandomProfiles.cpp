// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/store/RandomProfiles.h"

#include <cctype>

// Draws its choices from one generator, so in one build a seed and the same order of calls give
// the same profiles again. entries() makes typed pairs for QSettings to write, while handWritten()
// makes raw bytes: line() joins section names, keys and values, which are built from the smaller
// pieces. Names and lines drawn for the current text are kept until the next one starts, and later
// lines draw on them again, which makes duplicate keys and sections likely.
RandomProfiles::RandomProfiles(quint32 seed)
    : m_random(seed)
{
}

QByteArray RandomProfiles::record()
{
    // Left uninitialized because the loop fills every byte. The bound 256 is exclusive, so values
    // from 0 to 255 occur, NUL among them.
    QByteArray bytes(38, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(m_random.bounded(256));
    return bytes;
}

QString RandomProfiles::presetName()
{
    static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.");
    const bool anyCharacter = oneIn(8);
    QString name;
    // The length is drawn once: bounded(64) gives 0 to 63, hence 1 to 64 characters. A rejected
    // character leaves the size as it was, so the loop draws again.
    for (int length = 1 + bounded(anyCharacter ? 8 : 64); name.size() < length;) {
        const QChar c = anyCharacter ? QChar(char16_t(0x20 + m_random.bounded(0x3000))) : allowed[bounded(int(allowed.size()))];
        if (c != u'/' && !c.isSurrogate())
            name += c;
    }
    // Trimming serves only the test. " a " is returned with its blanks, while a name of nothing
    // but blanks becomes "x".
    return name.trimmed().isEmpty() ? QStringLiteral("x") : name;
}

std::pair<QString, QVariant> RandomProfiles::foreignEntry()
{
    // With the slash the entry lies in a group of its own, without it among the keys that have no
    // group.
    const QString key = bounded(2) ? QStringLiteral("Other/") + presetName() : QStringLiteral("Other") + presetName();
    switch (bounded(3)) {
    case 0:
        // Comma, semicolon, equals sign and quote have a meaning in an INI value, so QSettings
        // must quote or escape them when it writes this.
        return {key, presetName() + QStringLiteral(", ; = \"")};
    case 1:
        return {key, bounded(1000)};
    }
    return {key, record()};
}

ProfileEntries RandomProfiles::entries()
{
    ProfileEntries entries;
    if (!oneIn(4))
        entries.append({QStringLiteral("Values"), record()});
    // bounded(4) gives 0 to 3 presets. Nothing compares their keys, so a list may hold one twice.
    for (int count = bounded(4); count > 0; --count)
        entries.append({presetKey(), record()});
    for (int count = bounded(3); count > 0; --count)
        entries.append(foreignEntry());
    return entries;
}

QString RandomProfiles::handWrittenName()
{
    // Once a name exists, two draws in three repeat one, so that keys and sections collide within
    // a text.
    if (!m_names.isEmpty() && !oneIn(3))
        return m_names[bounded(int(m_names.size()))];
    // Characters that stand for themselves in a key, so that a hand needs no escapes.
    static const QString plain = QStringLiteral("abcxyzABC019_-.");
    QString name;
    for (int length = 1 + bounded(6); name.size() < length;)
        name += plain[bounded(int(plain.size()))];
    m_names << name;
    return name;
}

QByteArray RandomProfiles::lineBreak()
{
    // The kinds 0 to 2 keep one line end for the whole text. 3 and 4 both fall through to the
    // pick, which chooses anew at each call.
    switch (m_lineEnds) {
    case 0:
        return "\n";
    case 1:
        return "\r\n";
    case 2:
        return "\r";
    }
    return pick({"\n", "\r\n", "\r", "\n\r"});
}

QByteArray RandomProfiles::blanks()
{
    return pick({"", "", "", " ", "\t", "  ", " \t "});
}

// Blanks that QSettings does not trim: no-break, em and ideographic spaces,
// vertical tab and form feed (which it trims from keys, not from values).
QByteArray RandomProfiles::unicodeBlanks()
{
    return pick({"\xc2\xa0", "\xe2\x80\x83", "\xe3\x80\x80", "\v", "\f"});
}

// '%' with 0 to 4 digits after it, some of them blanks or signs, which
// QSettings reads as a number too.
QByteArray RandomProfiles::percentKey()
{
    const QByteArray escape = pick({"%", "%4", "%41", "%4g", "% 4", "%+4", "%\t4", "%4 ", "%-1", "%0x", "%U", "%U4", "%U41", "%U414",
                                    "%U0041", "%U 041", "%U0x41", "%U+041", "%u0041", "%%41", "%2F", "%5C", "%20"});
    // The escape ends the key or meets a "b", itself a hex digit: "%4" then becomes "%4b", a
    // complete escape.
    return oneIn(2) ? "a" + escape : escape + "b";
}

QByteArray RandomProfiles::key()
{
    // Drawn before the switch, so the name enters m_names even when the key turns out to be
    // "Values". The names kept are therefore ones that the text may hold, not ones that it must.
    const QByteArray name = handWrittenName().toLatin1();
    switch (bounded(16)) {
    case 0:
    case 1:
    case 2:
        return "Values";
    case 3:
        return "Values" + unicodeBlanks();
    case 4:
        return unicodeBlanks() + "Values";
    case 5:
        // Both decode to "Values": %75 is "u", and the four characters after %U, blanks included,
        // read as 0x73, "s".
        return oneIn(2) ? "Val%75es" : "Value%U  73";
    case 6:
    case 7:
        return "Presets\\" + name;
    case 8:
        return "Presets\\\\" + name;
    case 9:
        return percentKey();
    case 10:
        return '"' + name + '"';
    case 11:
        return name + '\\';
    case 12:
        return name + unicodeBlanks();
    }
    return name;
}

QByteArray RandomProfiles::sectionName()
{
    switch (bounded(16)) {
    case 0:
        return "General";
    case 1:
        return "general";
    case 2:
        return blanks() + "General" + blanks();
    case 3:
    case 4:
    case 5:
        return "Presets";
    case 6:
        return blanks() + "Presets" + blanks();
    case 7:
        return "Presets" + unicodeBlanks();
    case 8:
        return "P%72esets";
    case 9:
        // QSettings writes a group really named General this way, because [General] holds the keys
        // without a group.
        return "%General";
    case 10:
        return "%47eneral";
    case 11:
        return "Presets\\" + handWrittenName().toLatin1();
    case 12:
        return "";
    }
    return handWrittenName().toLatin1();
}

// Values of ours, intact or as a hand breaks them, and of other writers.
QByteArray RandomProfiles::value()
{
    // Takes the first bytes of a fresh 38-byte record, so a size above 38 would give no more than
    // 38.
    const auto bytes = [this](int size) {
        // Escaped as a hand might: a hex digit after a numeric escape is escaped too.
        QByteArray escaped = "@ByteArray(";
        bool afterNumber = false;
        for (const char c : record().left(size)) {
            // Unsigned, because isxdigit() takes no negative value and a byte such as 0xff must be
            // written as "ff".
            const auto byte = static_cast<unsigned char>(c);
            // The bytes 0x01 and "A" give "\x1\x41". Left plain, the "A" would be read as a
            // further digit of the first escape, giving 0x1a.
            const bool number = byte < 0x20 || byte >= 0x7f || (afterNumber && std::isxdigit(byte));
            escaped += number ? "\\x" + QByteArray::number(byte, 16)
                : byte == '\\' ? QByteArray("\\\\")
                : byte == '"'   ? QByteArray("\\\"")
                                : QByteArray(1, c);
            afterNumber = number;
        }
        return escaped + ')';
    };
    const QByteArray lineEnd = lineBreak();
    // 23 to 26 have no case and give an empty value.
    switch (bounded(27)) {
    case 0:
    case 1:
    case 2:
        return '"' + bytes(38) + '"';
    case 3:
        return '"' + bytes(38) + '"' + blanks();
    case 4: {
        // A quote that closes on a later line.
        const QByteArray split = bytes(12);
        // The text is cut at half its escaped length, past the "@ByteArray(" prefix, so the break
        // may fall inside an escape.
        return '"' + split.left(split.size() / 2) + lineEnd + split.mid(split.size() / 2) + '"';
    }
    case 5:
        return "\"@ByteArray(old)" + lineEnd + "broken\", 1";
    case 6:
        return "\"x\"" + blanks() + "y" + blanks();
    case 7:
        return "x \"y\"" + blanks();
    case 8:
        return "\"@ByteArray(ab\" c)" + blanks();
    case 9:
        return "a, b" + blanks();
    case 10:
        return QByteArray::number(bounded(1000));
    case 11:
        return "@Rect(1 2 3 4)";
    case 12: {
        // A backslash that joins the next line on.
        const QByteArray split = bytes(20);
        return '"' + split.left(split.size() / 2) + '\\' + lineEnd + blanks() + split.mid(split.size() / 2) + '"';
    }
    case 13:
        return "abc\\" + lineEnd + "def";
    case 14:
        return "@ByteArray(abc" + blanks();
    case 15:
        return '"' + bytes(38) + '"' + blanks() + "; a note";
    case 16:
        return "\\\"" + blanks();
    case 17:
        // A hex escape with too many digits for a byte, an octal one stopped by an 8, a hex one
        // without digits and an unknown letter.
        return "@ByteArray(\\x10041\\08\\x\\q)";
    case 18:
        return oneIn(2) ? "\"never closed" : "\"closed\"";
    case 19:
        return "text with = and \\\\ and \"a quoted;\"";
    case 20:
        return "\xc3\xa9@ByteArray(x)";
    case 21:
        return "@ByteArray(" + unicodeBlanks() + ')';
    case 22:
        // A quote that nothing closes, which takes in the lines after it.
        return '"' + bytes(38);
    }
    return "";
}

QByteArray RandomProfiles::line()
{
    switch (bounded(16)) {
    case 0:
    case 1:
        return blanks() + '[' + sectionName() + (oneIn(8) ? QByteArray() : "]") + (oneIn(6) ? " ; a note" : "");
    case 2:
        return "; a comment \\ \" x=1 \xff";
    case 3:
        // Some values bring a line break of their own, and what follows it stands on a line
        // without the "#".
        return "# " + key() + '=' + value();
    case 4:
        return "words without a sign";
    case 5:
        return {};
    case 6:
        return blanks();
    case 7:
        return "long=" + QByteArray(1000 + bounded(30000), 'a') + (oneIn(8) ? "\"" : "");
    case 8:
        // Repeats a whole earlier line, section headers included. The first line has none to
        // repeat and becomes an ordinary entry.
        if (!m_lines.isEmpty())
            return m_lines[bounded(int(m_lines.size()))];
        break;
    }
    return blanks() + key() + blanks() + '=' + blanks() + value();
}

QByteArray RandomProfiles::handWritten()
{
    // Set before the first line is made, since values with inner breaks take their line end from
    // it too.
    m_lineEnds = bounded(5);
    m_names.clear();
    m_lines.clear();
    QByteArray text;
    if (oneIn(5))
        text += "\xef\xbb\xbf" + (oneIn(2) ? blanks() : QByteArray());
    for (int count = bounded(14); count > 0; --count) {
        const QByteArray next = line();
        m_lines << next;
        text += next + lineBreak();
    }
    // Removes one byte, not one line break: "\r\n" keeps its "\r". Without any lines it can cut
    // the byte-order mark short, and an empty text stays empty.
    if (oneIn(4))
        text.chop(1);
    // A backslash at the text's end, before its last line break or none.
    if (oneIn(8))
        text += oneIn(2) ? QByteArray("Note=a\\") : "Note=a\\" + pick({"\n", "\r", "\r\n"});
    return text;
}
