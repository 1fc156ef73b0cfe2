// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileIni.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace
{
bool isLineSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isHexDigit(char16_t ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

int octalValue(char ch)
{
    return ch >= '0' && ch <= '7' ? ch - '0' : -1;
}

// One logical line from position on: an entry may go on over a line end inside
// quotes or after a backslash; a comment, from a ';' outside quotes, is skipped.
struct IniLine {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // the first '=' outside quotes, or -1
};

bool readLine(QByteArrayView data, qsizetype &position, IniLine &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = position;
    while (line.start < size && isLineSpace(data[line.start]))
        ++line.start;
    qsizetype i = line.start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == line.start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isLineSpace(data[i]))
                    ++i;
                line.start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    position = i;
    line.length = i - line.start;
    return line.length > 0;
}

// "%20" is a blank, "%U00E9" any character, '\' a slash; the text is UTF-8.
QString unescapedKey(QByteArrayView raw)
{
    const QString decoded = QString::fromUtf8(raw);
    QString key;
    key.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == decoded.size() - 1) {
            key += ch;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= decoded.size() ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

QByteArray escapedKey(const QString &key)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    QByteArray raw;
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            raw += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-'
                   || ch == '.') {
            raw += char(ch);
        } else if (ch <= 0xff) {
            raw += '%';
            raw += Hex[ch / 16];
            raw += Hex[ch % 16];
        } else {
            raw += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                raw += Hex[(ch >> shift) & 0xf];
        }
    }
    return raw;
}

// A value's text, its escapes undone; true when it is a list (a ',' outside quotes).
bool unescapedValue(QByteArrayView raw, QString &text)
{
    static constexpr std::array<std::pair<char, char>, 11> Escapes{{{'a', '\a'},
                                                                   {'b', '\b'},
                                                                   {'f', '\f'},
                                                                   {'n', '\n'},
                                                                   {'r', '\r'},
                                                                   {'t', '\t'},
                                                                   {'v', '\v'},
                                                                   {'"', '"'},
                                                                   {'?', '?'},
                                                                   {'\'', '\''},
                                                                   {'\\', '\\'}}};
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const auto skipSpaces = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        chopLimit = text.size();
    };
    const auto chopSpaces = [&] {
        while (text.size() > chopLimit && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    };
    skipSpaces();
    while (i < raw.size()) {
        const char ch = raw[i];
        if (ch == '\\') {
            if (++i >= raw.size())
                return isList;
            const char escaped = raw[i++];
            const auto named = std::find_if(Escapes.begin(), Escapes.end(), [escaped](const auto &e) { return e.first == escaped; });
            if (named != Escapes.end()) {
                text += QLatin1Char(named->second);
                continue;
            }
            if (escaped == 'x' && i >= raw.size())
                return isList;
            if ((escaped == 'x' && hexValue(raw[i]) >= 0) || octalValue(escaped) >= 0) {
                const bool hex = escaped == 'x';
                char16_t code = hex ? 0 : char16_t(octalValue(escaped));
                while (i < raw.size() && (hex ? hexValue(raw[i]) : octalValue(raw[i])) >= 0) {
                    code = char16_t((code << (hex ? 4 : 3)) + (hex ? hexValue(raw[i]) : octalValue(raw[i])));
                    ++i;
                }
                text += QChar(code);
                continue;
            }
            if ((escaped == '\n' || escaped == '\r') && i < raw.size()) {
                const char next = raw[i];
                if ((next == '\n' || next == '\r') && next != escaped)
                    ++i;
            }
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopSpaces();
            isList = true;
            text.clear();
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            qsizetype end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            text += QString::fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    if (!quoted)
        chopSpaces();
    return isList;
}

// "@ByteArray(...)" with every byte that is no plain printable character
// escaped; quoted when it holds ';', ',' or '=', or starts or ends with a blank.
QByteArray escapedBytes(const QByteArray &bytes)
{
    const QByteArray text = "@ByteArray(" + bytes + ')';
    QByteArray raw;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const char byte : text) {
        const auto ch = static_cast<unsigned char>(byte);
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(ch)) {
            raw += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            raw += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a': raw += "\\a"; break;
        case '\b': raw += "\\b"; break;
        case '\f': raw += "\\f"; break;
        case '\n': raw += "\\n"; break;
        case '\r': raw += "\\r"; break;
        case '\t': raw += "\\t"; break;
        case '\v': raw += "\\v"; break;
        case '"':
        case '\\':
            raw += '\\';
            raw += char(ch);
            break;
        default:
            if (ch <= 0x1f || ch >= 0x7f) {
                raw += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                raw += char(ch);
            }
        }
    }
    if (needsQuotes || raw.startsWith(' ') || raw.endsWith(' '))
        raw = '"' + raw + '"';
    return raw;
}

std::optional<QByteArray> bytesOf(QByteArrayView rawValue)
{
    QString text;
    if (unescapedValue(rawValue, text))
        return std::nullopt;
    const QLatin1StringView prefix("@ByteArray(");
    if (!text.startsWith(prefix) || !text.endsWith(u')'))
        return std::nullopt;
    return QStringView(text).sliced(prefix.size()).chopped(1).toLatin1();
}

QString sectionName(QByteArrayView rawName)
{
    if (rawName.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (rawName.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(rawName.sliced(1));
    return unescapedKey(rawName);
}

QByteArray rawSectionName(const QString &name)
{
    if (name.isEmpty())
        return "General";
    const QByteArray raw = escapedKey(name);
    return raw.compare("general", Qt::CaseInsensitive) == 0 ? "%General" : raw;
}
}

QString normalizedProfileKey(const QString &key)
{
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

ProfileIni::ProfileIni(QByteArrayView text)
{
    m_sections.push_back({});
    qsizetype position = 0;
    IniLine line;
    while (readLine(text, position, line)) {
        const QByteArrayView content = text.sliced(line.start, line.length);
        if (content.startsWith('[')) {
            qsizetype end = content.indexOf(']');
            if (end < 0) {
                m_malformed = true;
                end = content.size();
            }
            const QByteArrayView rawName = content.first(end).sliced(1).trimmed();
            m_sections.push_back({sectionName(rawName), rawName.toByteArray(), {}});
            continue;
        }
        if (line.equals < 0) {
            m_malformed = true;
            continue;
        }
        Section &section = m_sections.back();
        const QByteArrayView rawKey = text.sliced(line.start, line.equals - line.start).trimmed();
        const QString keyInSection = unescapedKey(rawKey);
        const QString key = section.name.isEmpty() ? keyInSection : section.name + u'/' + keyInSection;
        section.entries.push_back(
            {key, keyInSection, rawKey.toByteArray(), text.sliced(line.equals + 1, line.start + line.length - line.equals - 1).toByteArray()});
    }
}

std::optional<QByteArray> ProfileIni::bytes(const QString &key) const
{
    // As QSettings reads: sections in the order of their names, and within
    // them the last entry of a key counts.
    const QString wanted = normalizedProfileKey(key);
    const Section *foundIn = nullptr;
    const Entry *found = nullptr;
    for (const Section &section : m_sections) {
        for (const Entry &entry : section.entries) {
            if (entry.key == wanted && (!foundIn || foundIn->name <= section.name)) {
                foundIn = &section;
                found = &entry;
            }
        }
    }
    return found ? bytesOf(found->rawValue) : std::nullopt;
}

QStringList ProfileIni::childKeys(const QString &group) const
{
    const QString normalized = normalizedProfileKey(group);
    const QString prefix = normalized.isEmpty() ? QString() : normalized + u'/';
    QSet<QString> keys;
    for (const Section &section : m_sections) {
        for (const Entry &entry : section.entries) {
            if (!entry.key.startsWith(prefix))
                continue;
            const QString rest = entry.key.sliced(prefix.size());
            if (!rest.isEmpty() && !rest.contains(u'/'))
                keys.insert(rest);
        }
    }
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    return sorted;
}

ProfileIni::Section &ProfileIni::sectionNamed(const QString &name)
{
    const auto found = std::find_if(m_sections.rbegin(), m_sections.rend(), [&name](const Section &s) { return s.name == name; });
    if (found != m_sections.rend())
        return *found;
    if (name.isEmpty())
        return *m_sections.insert(m_sections.begin(), Section{});
    m_sections.push_back({name, rawSectionName(name), {}});
    return m_sections.back();
}

void ProfileIni::setBytes(const QString &key, const QByteArray &bytes)
{
    const QString whole = normalizedProfileKey(key);
    for (Section &section : m_sections)
        std::erase_if(section.entries, [&whole](const Entry &entry) { return entry.key == whole; });
    // As QSettings stores it: the part before the first slash names the section.
    const qsizetype slash = whole.indexOf(u'/');
    const QString name = slash < 0 ? QString() : whole.first(slash);
    const QString keyInSection = slash < 0 ? whole : whole.sliced(slash + 1);
    std::vector<Entry> &entries = sectionNamed(name).entries;
    const auto place = std::find_if(entries.begin(), entries.end(), [&](const Entry &entry) { return keyInSection < entry.keyInSection; });
    entries.insert(place, {whole, keyInSection, escapedKey(keyInSection), escapedBytes(bytes)});
}

bool ProfileIni::remove(const QString &key)
{
    const QString whole = normalizedProfileKey(key);
    const QString below = whole + u'/';
    qsizetype removed = 0;
    for (Section &section : m_sections)
        removed += std::erase_if(section.entries, [&](const Entry &entry) { return entry.key == whole || entry.key.startsWith(below); });
    return removed > 0;
}

QByteArray ProfileIni::text() const
{
    QByteArray text;
    for (const Section &section : m_sections) {
        if (section.entries.empty())
            continue;
        if (!text.isEmpty())
            text += '\n';
        text += '[' + (section.rawName.isEmpty() ? QByteArray("General") : section.rawName) + "]\n";
        for (const Entry &entry : section.entries)
            text += entry.rawKey + '=' + entry.rawValue + '\n';
    }
    return text;
}
