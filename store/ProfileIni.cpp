// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileIni.h"

#include "store/IniText.h"

#include <algorithm>
#include <utility>

namespace
{
// Edits INI text in place by byte offsets. scan() cuts the text into logical lines, each tied to
// its section, and lookups search those lines and decode the value of the entry they find.
// setBytes and remove splice m_text directly, which leaves the offsets in m_lines stale, so once
// the text has changed they end in verified(): it scans again, reads the entry back and restores
// the old text if the result is not the expected one. Keys are normalized first, because placeOf
// splits them by their slash.
constexpr QByteArrayView ByteOrderMark = "\xef\xbb\xbf";

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Where a line break that begins at text[at] ends: "\r\n" is one.
qsizetype afterBreak(const QByteArray &text, qsizetype at)
{
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
}

// A key of the profile split as a file holds it: the keys outside any group in
// [General], "Presets/Speakers" as Speakers in [Presets].
struct KeyPlace {
    bool general = true;
    QString section;
    QString key;
};

// Only the first slash splits: "A/B/C" is the key B/C in section A. The key must be normalized
// already, as a leading slash would give an empty section name.
KeyPlace placeOf(const QString &normalizedKey)
{
    const qsizetype slash = normalizedKey.indexOf(u'/');
    if (slash < 0)
        return {true, {}, normalizedKey};
    return {false, normalizedKey.left(slash), normalizedKey.mid(slash + 1)};
}
}

ProfileIni::ProfileIni(QByteArrayView text)
    : m_text(text.toByteArray())
{
    scan();
}

void ProfileIni::scan()
{
    m_sections = {Section{true, {}}}; // the lines before any section's name count as [General]
    m_lines.clear();
    const qsizetype size = m_text.size();
    // The mark is skipped but kept in m_text, so offsets count it. Without the skip, a first line
    // "[Presets]" would not begin with its bracket and would not be taken for a section.
    qsizetype position = m_text.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (position < size) {
        Line line;
        line.begin = position;
        line.section = m_sections.size() - 1;
        qsizetype at = position;
        while (at < size && isIniBlank(static_cast<unsigned char>(m_text[at])))
            ++at;
        const qsizetype first = at;
        bool inQuote = false;
        qsizetype commentAt = at < size && m_text[at] == ';' ? at : -1;
        qsizetype equalsAt = -1;
        // A line runs on past a line break inside quotes and after a backslash,
        // but not in a comment.
        while (at < size) {
            const char c = m_text[at];
            if (isBreak(c)) {
                // Set once, at the first break met, whether that break ends the line or is run
                // past; editedEnd compares it with contentEnd to tell the two apart.
                if (line.firstBreak < 0)
                    line.firstBreak = at;
                if (!inQuote)
                    break;
                ++at;
                continue;
            }
            if (commentAt < 0) {
                // The character after a backslash is passed over unseen, so an escaped quote,
                // semicolon or equals sign has no effect here.
                if (c == '\\') {
                    ++at;
                    if (at < size && isBreak(m_text[at])) {
                        if (line.firstBreak < 0)
                            line.firstBreak = at;
                        at = afterBreak(m_text, at);
                    } else {
                        ++at;
                    }
                    continue;
                }
                if (c == '"')
                    inQuote = !inQuote;
                else if (!inQuote && c == ';')
                    commentAt = at;
                else if (!inQuote && c == '=' && equalsAt < 0)
                    equalsAt = at;
            }
            ++at;
        }
        // A backslash as the very last character moves at to size + 1.
        at = std::min(at, size);
        line.contentEnd = at;
        line.end = at < size ? afterBreak(m_text, at) : at;
        line.openQuote = inQuote;

        if (commentAt == first) {
            line.kind = Line::Kind::Comment;
        } else if (first < size && m_text[first] == '[') {
            // The name ends at its ']', or at the line's end when it has none.
            const qsizetype limit = commentAt >= 0 ? commentAt : line.contentEnd;
            // In "[Presets] ; mine" first is 0 and limit 10; the bracket is found at 7 in the
            // slice, so close is 8 and the name is the 7 bytes from 1. Stopping at limit keeps a
            // bracket inside the comment from counting.
            const qsizetype found = QByteArrayView(m_text).sliced(first + 1, limit - first - 1).indexOf(']');
            const qsizetype close = found < 0 ? limit : first + 1 + found;
            const QString rawName = QString::fromUtf8(m_text.sliced(first + 1, close - first - 1)).trimmed();
            const bool general = rawName.compare(QLatin1StringView("general"), Qt::CaseInsensitive) == 0;
            // Each heading gets a section of its own, even when its name was seen before; isIn
            // compares names, so repeated sections act as one.
            m_sections.push_back({general, general ? QString() : keyFromIni(rawName)});
            line.kind = Line::Kind::Section;
            line.section = m_sections.size() - 1;
        } else if (equalsAt >= 0) {
            line.kind = Line::Kind::Entry;
            line.key = keyFromIni(QString::fromUtf8(m_text.sliced(first, equalsAt - first)));
            line.valueBegin = equalsAt + 1;
        }
        m_lines.push_back(line);
        // Each line begins where the one before it ended, so the lines cover the text in ascending
        // order without gaps, which the single pass in remove() relies on.
        position = line.end;
    }
}

bool ProfileIni::isIn(const Line &line, const QString &sectionName, bool general) const
{
    const Section &section = m_sections[line.section];
    // For general the name is not looked at: lines before any heading and lines under [General],
    // in any letter case, match alike.
    return general ? section.general : !section.general && section.name == sectionName;
}

bool ProfileIni::belongs(const Line &line, const QString &key) const
{
    const KeyPlace place = placeOf(key);
    // An entry with an empty key matches nothing, so asking entry() for an empty key gives Absent.
    return line.kind == Line::Kind::Entry && !line.key.isEmpty() && isIn(line, place.section, place.general) && line.key == place.key;
}

const ProfileIni::Line *ProfileIni::lastEntry(const QString &key) const
{
    // The search runs backwards so that a later copy wins. The pointer leads into m_lines and
    // holds only until the next scan().
    const auto found = std::find_if(m_lines.rbegin(), m_lines.rend(), [&](const Line &line) { return belongs(line, key); });
    return found == m_lines.rend() ? nullptr : &*found;
}

qsizetype ProfileIni::lineNumber(qsizetype position) const
{
    // Counts physical lines, not elements of m_lines, as one of those may span several. In
    // "a=1\r\nb=2" position 5 gives 2, since "\r\n" is stepped over as one break.
    qsizetype number = 1;
    for (qsizetype at = 0; at < position; at = isBreak(m_text[at]) ? afterBreak(m_text, at) : at + 1)
        number += isBreak(m_text[at]) ? 1 : 0;
    return number;
}

IniValue ProfileIni::valueOf(const Line &line) const
{
    // The slice runs to contentEnd, so a trailing comment and any continued lines are handed to
    // valueFromIni along with the value.
    return valueFromIni(QString::fromUtf8(m_text.sliced(line.valueBegin, line.contentEnd - line.valueBegin)));
}

qsizetype ProfileIni::editedEnd(const Line &line, bool withBreak) const
{
    // What runs on from an entry that cannot be read was meant as lines of their own more likely than as its value.
    const bool firstLineOnly = line.openQuote || (line.kind == Line::Kind::Entry && valueOf(line).kind == IniValueKind::Malformed);
    // firstBreak lies before contentEnd only when the entry spans several physical lines. For
    // "A=\"x\nB=1", whose quote is never closed, firstBreak is 4 and contentEnd 8, so an edit
    // replaces bytes 0 to 3 and B=1 becomes an entry of its own at the next scan.
    if (firstLineOnly && line.firstBreak >= 0 && line.firstBreak < line.contentEnd)
        return withBreak ? afterBreak(m_text, line.firstBreak) : line.firstBreak;
    return withBreak ? line.end : line.contentEnd;
}

QByteArray ProfileIni::lineBreak() const
{
    // The first break in the text decides the style for added lines: "\r\n" when the two are
    // adjacent, a lone '\r' when that comes first, and '\n' otherwise, also for a text without
    // breaks.
    const qsizetype at = m_text.indexOf('\n');
    const qsizetype cr = m_text.indexOf('\r');
    if (cr >= 0 && (at < 0 || cr < at))
        return cr + 1 == at ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    return QByteArrayLiteral("\n");
}

ProfileIni::Entry ProfileIni::entry(const QString &key) const
{
    const Line *const line = lastEntry(normalizedProfileKey(key));
    if (!line)
        return {};
    const IniValue value = valueOf(*line);
    const int number = int(lineNumber(line->begin));
    switch (value.kind) {
    case IniValueKind::Bytes:
        return {State::Bytes, value.bytes, number};
    case IniValueKind::Other:
        return {State::OtherType, {}, number};
    case IniValueKind::Malformed:
        break;
    }
    return {State::Malformed, {}, number};
}

std::optional<QByteArray> ProfileIni::bytes(const QString &key) const
{
    const Entry found = entry(key);
    if (found.state != State::Bytes)
        return std::nullopt;
    return found.bytes;
}

QStringList ProfileIni::childKeys(const QString &group) const
{
    const QString name = normalizedProfileKey(group);
    QStringList keys;
    for (const Line &line : m_lines) {
        // An empty group means the keys outside any section. A key with a slash lies deeper than
        // the group and is left out.
        if (line.kind == Line::Kind::Entry && !line.key.isEmpty() && !line.key.contains(u'/') && isIn(line, name, name.isEmpty()))
            keys << line.key;
    }
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

ProfileIni::Change ProfileIni::setBytes(const QString &key, const QByteArray &bytes)
{
    const QString normal = normalizedProfileKey(key);
    if (normal.isEmpty())
        return {false, QStringLiteral("an empty key names no entry")};
    const Entry current = entry(normal);
    // An equal value is neither a change nor a problem, so the text keeps its present spelling of
    // it.
    if (current.state == State::Bytes && current.bytes == bytes)
        return {};
    const KeyPlace place = placeOf(normal);
    const QByteArray entryLine = iniKey(place.key) + '=' + iniBytesValue(bytes);
    const QByteArray before = m_text;
    const QByteArray lineEnd = lineBreak();
    if (const Line *const line = lastEntry(normal)) {
        // Replaces the last copy, the one that entry() reads; earlier copies stay. The old line
        // break is kept, as the new line brings none.
        m_text.replace(line->begin, editedEnd(*line, false) - line->begin, entryLine);
        return verified(normal, bytes, before);
    }
    // After the last entry of the section's last occurrence, so that blank lines and comments between sections stay between them.
    const auto anchor = std::find_if(m_lines.rbegin(), m_lines.rend(), [&](const Line &line) {
        // A line with an open quote cannot be the anchor, because whatever follows it would be
        // read as part of the quote. A section line counts, so a section without entries can still
        // take one.
        return (line.kind == Line::Kind::Entry || line.kind == Line::Kind::Section) && !line.openQuote && isIn(line, place.section, place.general);
    });
    if (anchor != m_lines.rend()) {
        const bool lastWithoutBreak = anchor->end == anchor->contentEnd;
        // When the anchor ends the text without a break, one is added first, or the new entry
        // would be glued to that line.
        m_text.insert(anchor->end, (lastWithoutBreak ? lineEnd : QByteArray()) + entryLine + lineEnd);
        return verified(normal, bytes, before);
    }
    const bool hasLines = !m_lines.empty();
    QByteArray section;
    // Ends an unfinished last line; the next step then adds a blank line. "a=1" thus becomes
    // "a=1", an empty line, the heading and the entry. Testing hasLines first also keeps back()
    // from being called on an empty text.
    if (hasLines && !isBreak(m_text.back()))
        section += lineEnd;
    if (hasLines)
        section += lineEnd;
    section += '[' + (place.general ? QByteArrayLiteral("General") : iniKey(place.section)) + ']' + lineEnd + entryLine + lineEnd;
    m_text += section;
    return verified(normal, bytes, before);
}

ProfileIni::Change ProfileIni::remove(const QString &key)
{
    const QString normal = normalizedProfileKey(key);
    if (normal.isEmpty())
        return {false, QStringLiteral("an empty key names no entry")};
    const KeyPlace place = placeOf(normal);
    const QString under = normal + u'/';
    const auto removed = [&](const Line &line) {
        if (line.kind != Line::Kind::Entry || line.key.isEmpty())
            return false;
        const Section &section = m_sections[line.section];
        if (isIn(line, place.section, place.general) && line.key == place.key)
            return true;
        // "Presets" is also every section of that group. Other writers' keys
        // that merely begin with a preset's name ("x\ ", read as "x/") are not that preset.
        return place.general && !section.general && (section.name == normal || section.name.startsWith(under));
    };
    // In one pass, so that a file of many copies of the entry costs no more than one of a few.
    QByteArray kept;
    // The end of the last part cut out. Text between cuts is copied as it stands, including what
    // editedEnd leaves of an entry that runs on.
    qsizetype from = 0;
    for (const Line &line : m_lines) {
        if (!removed(line))
            continue;
        kept += QByteArrayView(m_text).sliced(from, line.begin - from);
        from = editedEnd(line, true);
    }
    // Still 0 means that nothing matched, as cutting an entry moves from past at least one byte.
    if (from == 0)
        return {};
    kept += QByteArrayView(m_text).sliced(from);
    QByteArray before = std::exchange(m_text, kept);
    return verified(normal, std::nullopt, std::move(before));
}

ProfileIni::Change ProfileIni::verified(const QString &key, const std::optional<QByteArray> &expected, QByteArray before)
{
    // The offsets describe the text before the edit until this scan; entry() would read wrong
    // places without it. No expected value means that the entry must be gone.
    scan();
    const Entry now = entry(key);
    if (expected ? now.state == State::Bytes && now.bytes == *expected : now.state == State::Absent)
        return {true, {}};
    m_text = std::move(before);
    // Scanned again so that the lines match the restored text, and the line number reported below
    // is one in the unchanged text.
    scan();
    const auto quote = std::find_if(m_lines.begin(), m_lines.end(), [](const Line &line) { return line.openQuote; });
    if (quote != m_lines.end())
        return {false, QStringLiteral("its line %1 opens a quote that is never closed, which would hide the entry").arg(lineNumber(quote->begin))};
    return {false, QStringLiteral("the changed entry would not read back from it")};
}

QString normalizedProfileKey(const QString &key)
{
    // "/Presets//Speakers/" becomes "Presets/Speakers", and a key of slashes alone becomes empty,
    // which setBytes and remove refuse.
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}
