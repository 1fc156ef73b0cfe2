// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/IniText.h"

#include <QStringDecoder>
#include <QUtf8StringView>

#include <algorithm>

namespace
{
constexpr QLatin1StringView BytesOpening{"@ByteArray("};
constexpr QLatin1StringView VariantOpening{"@Variant("};
constexpr char16_t ByteOrderMark = 0xfeff;

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int digitValue(char c, int base)
{
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : base;
    return digit < base ? digit : -1;
}

// Characters that a key keeps as they are.
bool isPlainKeyCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.';
}

QByteArrayView trimmedOfSpace(QByteArrayView raw)
{
    while (!raw.isEmpty() && isIniSpace(raw.front()))
        raw = raw.sliced(1);
    while (!raw.isEmpty() && isIniSpace(raw.back()))
        raw.chop(1);
    return raw;
}

// The character that the digits of the given base from raw[at] spell, as far
// as they go; at moves past them. Like QSettings, it keeps the low 16 bits of
// any number, so "\x10041" is "A".
char16_t numberAt(QByteArrayView raw, qsizetype &at, int base)
{
    char16_t number = 0;
    for (int digit = 0; at < raw.size() && (digit = digitValue(raw[at], base)) >= 0; ++at)
        number = char16_t(number * base + digit);
    return number;
}

// Appends what the escape after a backslash at raw[at - 1] stands for and
// moves at past it. A backslash before a line break joins the next line on,
// CR LF and LF CR being one break.
void unescape(QByteArrayView raw, qsizetype &at, QString &out)
{
    if (at == raw.size())
        return;
    const char c = raw[at++];
    switch (c) {
    case '\r':
    case '\n':
        if (at < raw.size() && isIniBreak(raw[at]) && raw[at] != c)
            ++at;
        return;
    case 'a': out += u'\a'; return;
    case 'b': out += u'\b'; return;
    case 'f': out += u'\f'; return;
    case 'n': out += u'\n'; return;
    case 'r': out += u'\r'; return;
    case 't': out += u'\t'; return;
    case 'v': out += u'\v'; return;
    case '"':
    case '\\':
    case '\'':
    case '?':
        out += QLatin1Char(c);
        return;
    case 'x':
        if (at < raw.size() && digitValue(raw[at], 16) >= 0)
            out += QChar(numberAt(raw, at, 16));
        return;
    default:
        if (c >= '0' && c <= '7') {
            --at;
            out += QChar(numberAt(raw, at, 8));
        }
        // Any other escape stands for nothing; it takes one byte, even of a character.
        return;
    }
}

// Decodes raw, keeping a byte-order mark at its start.
QString withMark(QByteArrayView raw)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return decoder(raw);
}

// What a value reads as before any "@" type is looked at: one text, or the items of a list.
struct IniText {
    QStringList parts;
    bool list = false; // a ',' outside quotes
    bool openQuote = false; // a quote that nothing closes
};

// Blanks at a value's or a list item's start are skipped, and so are blanks
// just after a closing quote. A run of plain characters that ends the item
// loses the blanks at its end, unless a quote came before it in the item.
IniText textFromIni(QByteArrayView raw)
{
    IniText text;
    QString part;
    // One decoder for the whole value, as QSettings reads it: a byte-order mark
    // is dropped where the first of its text begins, and nowhere else.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const auto decoded = [&decoder](QByteArrayView run) { return run.isEmpty() ? QString() : QString(decoder(run)); };
    bool quoted = false; // the item so far held a quote
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < raw.size() && isIniBlank(raw[at]))
            ++at;
    };
    const auto endItem = [&] {
        text.parts << part;
        part.clear();
        quoted = false;
    };
    skipBlanks();
    while (at < raw.size()) {
        const char c = raw[at];
        if (c == '"') {
            quoted = true;
            qsizetype run = ++at;
            while (at < raw.size() && raw[at] != '"') {
                if (raw[at] == '\\') {
                    part += decoded(raw.sliced(run, at - run));
                    ++at;
                    unescape(raw, at, part);
                    run = at;
                } else {
                    ++at;
                }
            }
            part += decoded(raw.sliced(run, at - run));
            if (at >= raw.size()) {
                text.openQuote = true;
                break;
            }
            ++at;
            skipBlanks();
        } else if (c == '\\') {
            ++at;
            unescape(raw, at, part);
        } else if (c == ',') {
            endItem();
            text.list = true;
            ++at;
            skipBlanks();
        } else {
            const qsizetype run = at;
            while (at < raw.size() && raw[at] != '"' && raw[at] != '\\' && raw[at] != ',')
                ++at;
            qsizetype runEnd = at;
            if (!quoted && (at == raw.size() || raw[at] == ','))
                while (runEnd > run && isIniBlank(raw[runEnd - 1]))
                    --runEnd;
            part += decoded(raw.sliced(run, runEnd - run));
        }
    }
    endItem();
    return text;
}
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

namespace
{
// Whether raw is ASCII without a '%': the key it stands for is itself, each '\' a '/'.
bool isSimpleKey(QByteArrayView raw)
{
    return std::none_of(raw.begin(), raw.end(), [](char c) { return c == '%' || (c & 0x80) != 0; });
}

// Gives take each character of the key that text, trimmed and without its
// mark, stands for; stops when take gives false, and gives false then.
// QSettings reads the two characters after a '%' (or four after "%U") as a
// number as QString does, which allows blanks around it, a '+' and "0x":
// "% 1" is U+0001.
template <typename Text, typename Take>
bool decodeKey(Text text, Take take)
{
    const auto numberAt = [text](qsizetype from, qsizetype digits) -> std::optional<char16_t> {
        if (from + digits > text.size())
            return std::nullopt;
        const Text number = text.sliced(from, digits);
        // Mostly plain hex digits, which need no parser.
        char16_t value = 0;
        bool plain = true;
        for (qsizetype at = 0; at < digits && plain; ++at) {
            const char16_t c = number.at(at).unicode();
            plain = isHexDigit(c);
            value = char16_t(value * 16 + (plain ? digitValue(char(c), 16) : 0));
        }
        if (plain)
            return value;
        bool ok = false;
        value = number.toString().toUShort(&ok, 16);
        return ok ? std::optional<char16_t>(value) : std::nullopt;
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        std::optional<char16_t> escaped;
        bool going = true;
        if (c == u'\\') {
            going = take(u'/');
        } else if (c == u'%' && at + 1 < text.size() && text.at(at + 1).unicode() == u'U' && (escaped = numberAt(at + 2, 4))) {
            going = take(*escaped);
            at += 5;
        } else if (c == u'%' && (escaped = numberAt(at + 1, 2))) {
            going = take(*escaped);
            at += 2;
        } else {
            going = take(c);
        }
        if (!going)
            return false;
    }
    return true;
}

bool isAscii(QByteArrayView raw)
{
    return std::none_of(raw.begin(), raw.end(), [](char c) { return (c & 0x80) != 0; });
}
}

QString keyFromIni(QByteArrayView raw)
{
    const QByteArrayView trimmed = trimmedOfSpace(raw);
    if (isSimpleKey(trimmed))
        return QString(QLatin1StringView(trimmed)).replace(u'\\', u'/');
    QString key;
    key.reserve(trimmed.size());
    const auto append = [&key](char16_t c) {
        key += QChar(c);
        return true;
    };
    if (isAscii(trimmed)) {
        decodeKey(QLatin1StringView(trimmed), append);
        return key;
    }
    const QString text = withMark(trimmed);
    // One byte-order mark at a key's start is dropped, after the trimming: the
    // file's own mark is read as part of the first key.
    const QStringView withoutMark = text.startsWith(QChar(ByteOrderMark)) ? QStringView(text).mid(1) : QStringView(text);
    decodeKey(withoutMark, append);
    return key;
}

std::optional<QLatin1StringView> plainIniKey(QByteArrayView raw)
{
    const QByteArrayView trimmed = trimmedOfSpace(raw);
    if (std::any_of(trimmed.begin(), trimmed.end(), [](char c) { return c == '%' || c == '\\' || (c & 0x80) != 0; }))
        return std::nullopt;
    return QLatin1StringView(trimmed);
}

bool isIniKey(QByteArrayView raw, QStringView key)
{
    // Most keys are ASCII, which is read without a copy.
    const QByteArrayView trimmed = trimmedOfSpace(raw);
    if (!isAscii(trimmed))
        return keyFromIni(raw) == key;
    if (!isSimpleKey(trimmed)) {
        qsizetype at = 0;
        const bool same = decodeKey(QLatin1StringView(trimmed), [&](char16_t c) { return at < key.size() && key[at++] == c; });
        return same && at == key.size();
    }
    if (trimmed.size() != key.size())
        return false;
    for (qsizetype at = 0; at < key.size(); ++at)
        if ((trimmed[at] == '\\' ? u'/' : char16_t(trimmed[at])) != key[at])
            return false;
    return true;
}

IniSection sectionFromIni(QByteArrayView raw)
{
    const QByteArrayView trimmed = trimmedOfSpace(raw);
    if (trimmed.compare(QByteArrayView("general"), Qt::CaseInsensitive) == 0)
        return {true, {}};
    // "[%General]" is how a group of that name is written, "[General]" being taken.
    if (trimmed.compare(QByteArrayView("%general"), Qt::CaseInsensitive) == 0)
        return {false, QLatin1StringView(trimmed.sliced(1))};
    return {false, keyFromIni(trimmed)};
}

QByteArray iniBytesValue(const QByteArray &record)
{
    QByteArray escaped;
    bool afterNumber = false; // a hex digit here would be read as part of the escape before it
    for (const char byte : record) {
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
            if (c < 0x20 || c >= 0x7f || (afterNumber && isHexDigit(c))) {
                escaped += "\\x" + QByteArray::number(c, 16);
                number = true;
            } else {
                escaped += char(c);
            }
        }
        afterNumber = number;
    }
    const QByteArray value = "@ByteArray(" + escaped + ')';
    const bool needsQuotes = value.contains(',') || value.contains(';') || value.contains('=');
    return needsQuotes ? '"' + value + '"' : value;
}

IniValue valueFromIni(QByteArrayView raw)
{
    // QSettings reads bytes that are no UTF-8 in ways that depend on where they fall.
    if (!QUtf8StringView(raw).isValidUtf8())
        return {IniValueKind::Malformed, {}};
    const IniText text = textFromIni(raw);
    if (text.openQuote || text.list)
        return {IniValueKind::Malformed, {}};
    const QString &value = text.parts.constFirst();
    if (value.startsWith(VariantOpening))
        return {IniValueKind::Malformed, {}};
    if (!value.startsWith(BytesOpening))
        return {IniValueKind::Other, {}};
    if (!value.endsWith(u')'))
        return {IniValueKind::Malformed, {}};
    const QStringView inside = QStringView(value).sliced(BytesOpening.size()).chopped(1);
    // A character beyond one byte (an escape past \xff, a character that an escape split) is no byte of ours.
    if (std::any_of(inside.begin(), inside.end(), [](QChar c) { return c.unicode() > 0xff; }))
        return {IniValueKind::Malformed, {}};
    return {IniValueKind::Bytes, inside.toLatin1()};
}
