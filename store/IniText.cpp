// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/IniText.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr QStringView BytesOpening = u"@ByteArray(";

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Characters that a key keeps as they are.
bool isPlainKeyCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.';
}

// The number that digits of the given base spell from text[at], as far as they
// go; at moves past them. Very long runs stay at the largest value, which no
// byte is.
char32_t numberAt(QStringView text, qsizetype &at, int base)
{
    constexpr char32_t Largest = std::numeric_limits<char32_t>::max() / 16;
    const auto digitOf = [base](QChar c) {
        const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0'
            : c >= u'a' && c <= u'f'             ? c.unicode() - u'a' + 10
            : c >= u'A' && c <= u'F'             ? c.unicode() - u'A' + 10
                                                 : base;
        return digit < base ? digit : -1;
    };
    char32_t number = 0;
    for (int digit = 0; at < text.size() && (digit = digitOf(text[at])) >= 0; ++at)
        number = number >= Largest ? Largest : number * char32_t(base) + char32_t(digit);
    return number;
}

// Appends what the escape after a backslash at text[at - 1] stands for and
// moves at past it. A backslash before a line break joins the next line on.
void unescape(QStringView text, qsizetype &at, QString &out)
{
    if (at == text.size())
        return;
    const QChar c = text[at++];
    const auto append = [&out](char32_t code) { out += code <= 0xffff ? QChar(char16_t(code)) : QChar(u'\xffff'); };
    switch (c.unicode()) {
    case u'\r':
        if (at < text.size() && text[at] == u'\n')
            ++at;
        return;
    case u'\n':
        return;
    case u'a': return append(0x07);
    case u'b': return append(0x08);
    case u'f': return append(0x0c);
    case u'n': return append(0x0a);
    case u'r': return append(0x0d);
    case u't': return append(0x09);
    case u'v': return append(0x0b);
    case u'"':
    case u'\\':
    case u'\'':
    case u'?':
        out += c;
        return;
    case u'x':
        if (at < text.size() && isHexDigit(text[at]))
            append(numberAt(text, at, 16));
        return;
    default:
        if (c >= u'0' && c <= u'7') {
            --at;
            append(numberAt(text, at, 8));
        }
        // Any other escape stands for nothing.
        return;
    }
}

// A value's text with its quotes, escapes, blanks and comment taken out.
struct Unquoted {
    QString text;
    bool list = false; // a ',' outside quotes: the value is a list
    bool openQuote = false; // a quote that nothing closes
};

Unquoted unquoted(QStringView raw)
{
    Unquoted value;
    qsizetype kept = 0; // the text's length without the blanks at its end that no quote holds
    bool inQuote = false;
    bool afterQuote = false; // blanks just after a closing quote are dropped
    for (qsizetype at = 0; at < raw.size();) {
        const QChar c = raw[at];
        if (!inQuote && c == u';')
            break;
        if (c == u'"') {
            inQuote = !inQuote;
            afterQuote = !inQuote;
            kept = value.text.size();
            ++at;
            continue;
        }
        if (!inQuote && isIniBlank(c.unicode())) {
            if (!afterQuote && !value.text.isEmpty())
                value.text += c;
            ++at;
            continue;
        }
        afterQuote = false;
        ++at;
        if (c == u'\\')
            unescape(raw, at, value.text);
        else
            value.text += c;
        if (!inQuote && c == u',')
            value.list = true;
        kept = value.text.size();
    }
    value.text.truncate(kept);
    value.openQuote = inQuote;
    return value;
}
}

bool isIniBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

QByteArray iniKey(QStringView key)
{
    QByteArray raw;
    for (const QChar c : key) {
        if (c == u'/')
            raw += '\\';
        else if (isPlainKeyCharacter(c))
            raw += char(c.unicode());
        else if (c.unicode() <= 0xff)
            raw += '%' + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(2, '0');
        else
            raw += "%U" + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
    }
    return raw;
}

QString keyFromIni(QStringView raw)
{
    const QStringView trimmed = raw.trimmed();
    QString key;
    for (qsizetype at = 0; at < trimmed.size(); ++at) {
        const QChar c = trimmed[at];
        if (c == u'"' || isLineBreak(c))
            return {};
        if (c == u'\\') {
            key += u'/';
            continue;
        }
        const auto hexAt = [&](qsizetype from, qsizetype digits) {
            const QStringView number = trimmed.mid(from, digits);
            return number.size() == digits && std::all_of(number.begin(), number.end(), isHexDigit) ? number : QStringView();
        };
        if (c == u'%') {
            if (const QStringView unit = hexAt(at + 2, 4); at + 1 < trimmed.size() && trimmed[at + 1] == u'U' && !unit.isEmpty()) {
                key += QChar(char16_t(unit.toUShort(nullptr, 16)));
                at += 5;
                continue;
            }
            if (const QStringView latin1 = hexAt(at + 1, 2); !latin1.isEmpty()) {
                key += QChar(char16_t(latin1.toUShort(nullptr, 16)));
                at += 2;
                continue;
            }
        }
        key += c;
    }
    return key;
}

QByteArray iniBytesValue(const QByteArray &bytes)
{
    QByteArray escaped;
    bool afterNumber = false; // a hex digit here would be read as part of the escape before it
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        bool number = false;
        switch (c) {
        case 0x00: escaped += "\\0"; number = true; break;
        case 0x07: escaped += "\\a"; break;
        case 0x08: escaped += "\\b"; break;
        case 0x09: escaped += "\\t"; break;
        case 0x0a: escaped += "\\n"; break;
        case 0x0b: escaped += "\\v"; break;
        case 0x0c: escaped += "\\f"; break;
        case 0x0d: escaped += "\\r"; break;
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        default:
            if (c < 0x20 || c >= 0x7f || (afterNumber && isHexDigit(QChar(c)))) {
                escaped += "\\x" + QByteArray::number(c, 16);
                number = true;
            } else {
                escaped += char(c);
            }
        }
        afterNumber = number;
    }
    const QByteArray value = BytesOpening.toLatin1() + escaped + ')';
    const bool needsQuotes = value.contains(',') || value.contains(';') || value.contains('=');
    return needsQuotes ? '"' + value + '"' : value;
}

IniValue valueFromIni(QStringView raw)
{
    const Unquoted value = unquoted(raw);
    const bool claimsBytes = value.text.startsWith(BytesOpening);
    if (value.openQuote)
        return {IniValueKind::Malformed, {}};
    if (!claimsBytes)
        return {IniValueKind::Other, {}};
    if (value.list || !value.text.endsWith(u')'))
        return {IniValueKind::Malformed, {}};
    const QStringView inside = QStringView(value.text).sliced(BytesOpening.size()).chopped(1);
    // A character beyond one byte (an escape past \xff, a byte that is no UTF-8) is no byte of ours.
    if (std::any_of(inside.begin(), inside.end(), [](QChar c) { return c.unicode() > 0xff; }))
        return {IniValueKind::Malformed, {}};
    return {IniValueKind::Bytes, inside.toLatin1()};
}
