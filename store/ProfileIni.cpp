// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileIni.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace
{
// A key of the profile split as QSettings writes it: the keys outside any
// group in [General], "Presets/Speakers" as Speakers in [Presets].
struct KeyPlace {
    bool general = true;
    QString section;
    QString key;
};

KeyPlace placeOf(const QString &normalizedKey)
{
    const qsizetype slash = normalizedKey.indexOf(u'/');
    if (slash < 0)
        return {true, {}, normalizedKey};
    return {false, normalizedKey.left(slash), normalizedKey.mid(slash + 1)};
}

// Of two sections that give an entry the same key, QSettings reads the deeper
// one's: "[Presets]" before "Presets\Speakers" in [General].
int depthOf(const IniSection &section)
{
    return section.general ? 0 : int(section.name.size()) + 1;
}

// Where a position of the changed text was before the splices, for naming its line.
template <typename Splices>
qsizetype positionBeforeOf(const Splices &splices, qsizetype position)
{
    qsizetype shift = 0;
    for (const auto &splice : splices) {
        const qsizetype writtenFrom = splice.from + shift;
        if (position < writtenFrom)
            break;
        if (position < writtenFrom + splice.text.size())
            return splice.from;
        shift += splice.text.size() - (splice.to - splice.from);
    }
    return position - shift;
}

Words said(const char *pattern, const QList<Words::Part> &parts = {})
{
    return Words("ProfileIni", pattern, parts);
}

Words noReadBack()
{
    return said(QT_TRANSLATE_NOOP("ProfileIni", "the changed entry would not read back from it"));
}

Words emptyKey()
{
    return said(QT_TRANSLATE_NOOP("ProfileIni", "an empty key names no entry"));
}
}

ProfileIni::ProfileIni(QByteArrayView text)
    : m_text(text.toByteArray())
    , m_lines(scanIni(m_text))
{
}

ProfileIni::ProfileIni(QByteArray text, std::size_t expectedLines)
    : m_text(std::move(text))
    , m_lines(scanIni(m_text, expectedLines))
{
}

QByteArrayView ProfileIni::rawKeyOf(const IniLine &line) const
{
    const qsizetype begin = keyBegin(m_lines, line);
    return QByteArrayView(m_text).sliced(begin, line.equalsAt - begin);
}

QString ProfileIni::keyOf(const IniLine &line) const
{
    return keyFromIni(rawKeyOf(line));
}

QString ProfileIni::fullKeyOf(const IniLine &line) const
{
    const IniSection &section = sectionOf(line);
    return section.general ? keyOf(line) : section.name + u'/' + keyOf(line);
}

IniValue ProfileIni::valueOf(const IniLine &line) const
{
    return valueFromIni(QByteArrayView(m_text).sliced(line.equalsAt + 1, line.valueEnd - line.equalsAt - 1));
}

std::vector<qsizetype> ProfileIni::keysInSections(const QString &key) const
{
    std::vector<qsizetype> keys;
    keys.reserve(m_lines.sections.size());
    for (const IniSection &section : m_lines.sections) {
        if (section.general)
            keys.push_back(0);
        else if (key.size() > section.name.size() && key.startsWith(section.name) && key[section.name.size()] == u'/')
            keys.push_back(section.name.size() + 1);
        else
            keys.push_back(-1);
    }
    return keys;
}

const IniLine *ProfileIni::winner(const QString &key) const
{
    const std::vector<qsizetype> keys = keysInSections(key);
    const IniLine *found = nullptr;
    int foundDepth = -1;
    for (const IniLine &line : m_lines.lines) {
        const qsizetype from = keys[std::size_t(line.section)];
        if (line.kind != IniLine::Kind::Entry || from < 0 || !isIniKey(rawKeyOf(line), QStringView(key).sliced(from)))
            continue;
        if (const int depth = depthOf(sectionOf(line)); depth >= foundDepth) {
            found = &line;
            foundDepth = depth;
        }
    }
    return found;
}

std::vector<std::size_t> ProfileIni::entriesOf(const QString &key) const
{
    const bool group = !key.contains(u'/');
    const QString under = key + u'/';
    const std::vector<qsizetype> keys = keysInSections(key);
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < m_lines.lines.size(); ++index) {
        const IniLine &line = m_lines.lines[index];
        if (line.kind != IniLine::Kind::Entry)
            continue;
        const IniSection &section = sectionOf(line);
        const qsizetype from = keys[std::size_t(line.section)];
        bool of = from >= 0 && isIniKey(rawKeyOf(line), QStringView(key).sliced(from));
        if (!of && group && !section.general)
            of = section.name == key || section.name.startsWith(under);
        if (!of && group && section.general) {
            const std::optional<QLatin1StringView> plain = plainIniKey(rawKeyOf(line));
            of = plain ? plain->startsWith(under) : keyOf(line).startsWith(under);
        }
        if (of)
            found.push_back(index);
    }
    return found;
}

qsizetype ProfileIni::firstLineEnd(const IniLine &line) const
{
    for (qsizetype at = line.first; at < line.contentEnd; ++at)
        if (isIniBreak(m_text[at]))
            return at;
    return line.contentEnd;
}

qsizetype ProfileIni::lineNumber(qsizetype position) const
{
    qsizetype number = 1;
    for (qsizetype at = 0; at < position && at < m_text.size(); ++at) {
        if (m_text[at] == '\n' || (m_text[at] == '\r' && (at + 1 == m_text.size() || m_text[at + 1] != '\n')))
            ++number;
    }
    return number;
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

QByteArray ProfileIni::separatorAtEnd(const QByteArray &lineEnd) const
{
    if (m_lines.lines.empty() || m_lines.lines.back().terminated())
        return {};
    // A backslash at the end would take the first break for its line's
    // continuation; a backslash and a single break, a break of the other kind.
    const bool firstTaken = m_lines.endsInEscape || (m_lines.endsInBreak != 0 && lineEnd.size() == 1 && lineEnd[0] != m_lines.endsInBreak);
    return firstTaken ? lineEnd + lineEnd : lineEnd;
}

ProfileIni::Entry ProfileIni::entry(const QString &key) const
{
    const QString normal = normalizedProfileKey(key);
    const IniLine *const line = normal.isEmpty() ? nullptr : winner(normal);
    if (!line)
        return {};
    const IniValue value = valueOf(*line);
    const int number = int(lineNumber(line->first));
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
    const QString under = name.isEmpty() ? QString() : name + u'/';
    QStringList keys;
    for (const IniLine &line : m_lines.lines) {
        if (line.kind != IniLine::Kind::Entry)
            continue;
        const IniSection &section = sectionOf(line);
        QString key;
        if (section.general) {
            // Only the keys that begin with the group's name are decoded.
            const std::optional<QLatin1StringView> plain = plainIniKey(rawKeyOf(line));
            if (plain && !plain->startsWith(under))
                continue;
            key = plain ? QString(*plain) : keyOf(line);
            if (!key.startsWith(under))
                continue;
            key.remove(0, under.size());
        } else if (!name.isEmpty() && section.name == name) {
            key = keyOf(line);
        } else {
            continue;
        }
        if (!key.contains(u'/'))
            keys << key;
    }
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

ProfileIni::Change ProfileIni::setBytes(const QString &key, const QByteArray &bytes)
{
    const QString normal = normalizedProfileKey(key);
    if (normal.isEmpty())
        return {false, emptyKey()};
    const Goal goal{normal, bytes};
    if (const IniLine *const current = winner(normal)) {
        const IniValue value = valueOf(*current);
        if (value.kind == IniValueKind::Bytes && value.bytes == bytes)
            return {};
        const IniSection &section = sectionOf(*current);
        const QString inSection = section.general ? normal : normal.mid(section.name.size() + 1);
        const QByteArray entryLine = iniKey(inSection) + '=' + iniBytesValue(bytes);
        // Of a value whose quote is never closed only the first line is
        // rewritten: what follows was more likely meant as lines of its own.
        const qsizetype to = current->openQuote ? firstLineEnd(*current) : current->contentEnd;
        const auto index = std::size_t(current - m_lines.lines.data());
        return changed({{current->begin, to, entryLine}}, {index}, goal);
    }

    const KeyPlace place = placeOf(normal);
    const QByteArray entryLine = iniKey(place.key) + '=' + iniBytesValue(bytes);
    const QByteArray lineEnd = lineBreak();
    // After the last entry of the section's last occurrence, so that blank lines and comments between sections stay between them.
    const auto anchor = std::find_if(m_lines.lines.rbegin(), m_lines.lines.rend(), [&](const IniLine &line) {
        const IniSection &section = sectionOf(line);
        const bool inPlace = place.general ? section.general : !section.general && section.name == place.section;
        return (line.kind == IniLine::Kind::Entry || line.kind == IniLine::Kind::Section) && !line.openQuote && inPlace;
    });
    if (anchor != m_lines.lines.rend()) {
        const QByteArray before = anchor->terminated() ? QByteArray() : separatorAtEnd(lineEnd);
        return changed({{anchor->nextLine(), anchor->nextLine(), before + entryLine + lineEnd}}, {}, goal);
    }
    QByteArray section = separatorAtEnd(lineEnd);
    if (!m_lines.lines.empty())
        section += lineEnd;
    section += '[' + (place.general ? QByteArrayLiteral("General") : iniKey(place.section)) + ']' + lineEnd + entryLine + lineEnd;
    return changed({{m_text.size(), m_text.size(), section}}, {}, goal);
}

ProfileIni::Change ProfileIni::remove(const QString &key)
{
    const QString normal = normalizedProfileKey(key);
    if (normal.isEmpty())
        return {false, emptyKey()};
    const std::vector<std::size_t> removed = entriesOf(normal);
    if (removed.empty())
        return {};
    std::vector<Splice> splices;
    splices.reserve(removed.size());
    qsizetype firstContentEnd = 0;
    for (const std::size_t index : removed) {
        const IniLine &line = m_lines.lines[index];
        const qsizetype contentEnd = line.openQuote ? firstLineEnd(line) : line.contentEnd;
        qsizetype breakEnd = contentEnd;
        if (breakEnd < m_text.size())
            breakEnd += m_text[breakEnd] == '\r' && breakEnd + 1 < m_text.size() && m_text[breakEnd + 1] == '\n' ? 2 : 1;
        if (splices.empty())
            firstContentEnd = contentEnd;
        splices.push_back({line.begin, breakEnd, {}});
    }
    // What follows the removed lines behind a byte-order mark begins the first
    // key now: blanks there would stay in it, unless the first line's break stays.
    if (keyBegin(m_lines, m_lines.lines[removed.front()]) == 0) {
        qsizetype after = splices.front().to;
        for (std::size_t next = 1; next < splices.size() && splices[next].from == after; ++next)
            after = splices[next].to;
        if (after < m_text.size() && isIniBlank(m_text[after]))
            splices.front().to = firstContentEnd;
    }
    return changed(splices, removed, {normal, std::nullopt});
}

ProfileIni::Change ProfileIni::changed(const std::vector<Splice> &splices, const std::vector<std::size_t> &replaced, const Goal &goal)
{
    QByteArray text;
    qsizetype added = 0;
    for (const Splice &splice : splices)
        added += splice.text.size() - (splice.to - splice.from);
    text.reserve(m_text.size() + std::max<qsizetype>(added, 0));
    qsizetype from = 0;
    for (const Splice &splice : splices) {
        text += QByteArrayView(m_text).sliced(from, splice.from - from);
        text += splice.text;
        from = splice.to;
    }
    text += QByteArrayView(m_text).sliced(from);
    // A change adds three lines at most: a blank one, a section's and the entry's.
    ProfileIni after(std::move(text), m_lines.lines.size() + 3);
    Words problem = goalMissed(after, goal, splices);
    if (problem.isEmpty())
        problem = alteration(after, splices, replaced);
    if (!problem.isEmpty())
        return {false, problem};
    *this = std::move(after);
    return {true, {}};
}

Words ProfileIni::goalMissed(const ProfileIni &after, const Goal &goal, const std::vector<Splice> &splices) const
{
    if (goal.bytes) {
        // Read as entry() reads it, but for the line's number, which costs a pass over the text.
        const IniLine *const now = after.winner(goal.key);
        const IniValue value = now ? after.valueOf(*now) : IniValue();
        if (value.kind == IniValueKind::Bytes && value.bytes == *goal.bytes)
            return {};
    } else if (after.entriesOf(goal.key).empty()) {
        return {};
    }
    // A quote never closed runs on to the end: it is on the last line, and
    // what is written after its beginning is in it, or (with a quote of its
    // own) turns the text after it inside out.
    const auto hiding = [](const IniLines &lines, qsizetype from) {
        return !lines.lines.empty() && lines.lines.back().openQuote && lines.lines.back().first < from;
    };
    const auto hidden = [&goal](const Words &quote) {
        return said(QT_TRANSLATE_NOOP("ProfileIni", "%1 opens a quote that is never closed, which would hide the entry \"%2\""),
                    {quote, goal.key});
    };
    if (hiding(m_lines, splices.back().from)) {
        const IniLine &quote = m_lines.lines.back();
        return hidden(described(quote, lineNumber(quote.first)));
    }
    if (hiding(after.m_lines, after.m_text.size())) {
        const IniLine &quote = after.m_lines.lines.back();
        return hidden(after.described(quote, lineNumber(positionBeforeOf(splices, quote.first))));
    }
    return noReadBack();
}

bool ProfileIni::sameLine(const IniLine &line, const ProfileIni &after, const IniLine &now, qsizetype shift) const
{
    const bool same = line.kind == now.kind && line.openQuote == now.openQuote && line.unclosed == now.unclosed
        && line.breakLength == now.breakLength && line.begin + shift == now.begin && line.first + shift == now.first
        && line.contentEnd + shift == now.contentEnd && line.valueEnd + shift == now.valueEnd
        && (line.equalsAt < 0 ? now.equalsAt < 0 : line.equalsAt + shift == now.equalsAt);
    if (!same)
        return false;
    // Every section's line before is the same, as the walk has seen, and a
    // section's own line names it.
    if (line.kind == IniLine::Kind::Section) {
        const IniSection &section = sectionOf(line);
        const IniSection &nowSection = after.sectionOf(now);
        if (section.general != nowSection.general || section.name != nowSection.name)
            return false;
    }
    if (line.section != now.section)
        return false;
    // The same bytes make the same key, but for the mark that the first key takes in.
    const bool markCounts = keyBegin(m_lines, line) == 0 || keyBegin(after.m_lines, now) == 0;
    return line.kind != IniLine::Kind::Entry || !markCounts || keyOf(line) == after.keyOf(now);
}

// A line that is the same but for where it begins or ends, and so must read
// the same: the first line behind a byte-order mark that a removal left
// there, or the last line, which text was added after.
bool ProfileIni::sameReading(const IniLine &line, const ProfileIni &after, const IniLine &now, qsizetype shift) const
{
    const bool last = &line == &m_lines.lines.back();
    if (line.kind != now.kind || line.openQuote || now.openQuote || (line.contentEnd + shift != now.contentEnd && !last))
        return false;
    const IniSection &section = sectionOf(line);
    const IniSection &nowSection = after.sectionOf(now);
    if (section.general != nowSection.general || section.name != nowSection.name)
        return false;
    switch (line.kind) {
    case IniLine::Kind::Section:
        return line.unclosed == now.unclosed;
    case IniLine::Kind::Comment:
    case IniLine::Kind::Other:
        return true;
    case IniLine::Kind::Entry:
        break;
    }
    if (keyOf(line) != after.keyOf(now))
        return false;
    const QByteArrayView value = QByteArrayView(m_text).sliced(line.equalsAt + 1, line.valueEnd - line.equalsAt - 1);
    const QByteArrayView nowValue = QByteArrayView(after.m_text).sliced(now.equalsAt + 1, now.valueEnd - now.equalsAt - 1);
    if (value == nowValue)
        return true;
    // The text ended in a backslash, which now takes the line breaks after it
    // as its continuation: either stands for nothing and ends the value.
    const bool endedInEscape = last && (m_lines.endsInEscape || m_lines.endsInBreak != 0);
    const QByteArrayView added = nowValue.startsWith(value) ? nowValue.sliced(value.size()) : QByteArrayView();
    return endedInEscape && !added.isEmpty() && std::all_of(added.begin(), added.end(), isIniBreak);
}

// Walks the lines before and after the change side by side: the lines that
// the splices took out and wrote may differ, every other line must be the
// same, moved by what the splices before it added or took out.
Words ProfileIni::alteration(const ProfileIni &after, const std::vector<Splice> &splices, const std::vector<std::size_t> &replaced) const
{
    const std::vector<IniLine> &lines = m_lines.lines;
    const std::vector<IniLine> &nowLines = after.m_lines.lines;
    std::size_t at = 0;
    std::size_t nowAt = 0;
    std::size_t replacedAt = 0;
    std::size_t spliceAt = 0;
    qsizetype shift = 0;
    const auto shiftAt = [&](qsizetype position) {
        for (; spliceAt < splices.size() && splices[spliceAt].to <= position; ++spliceAt)
            shift += splices[spliceAt].text.size() - (splices[spliceAt].to - splices[spliceAt].from);
        return shift;
    };
    // The same for the changed text, whose lines are asked for in order too.
    std::size_t writtenAt = 0;
    qsizetype writtenShift = 0;
    const auto written = [&](qsizetype position) {
        for (; writtenAt < splices.size() && splices[writtenAt].from + writtenShift + splices[writtenAt].text.size() <= position; ++writtenAt)
            writtenShift += splices[writtenAt].text.size() - (splices[writtenAt].to - splices[writtenAt].from);
        return writtenAt < splices.size() && position >= splices[writtenAt].from + writtenShift;
    };
    // The lines that end before the first splice are the same bytes, read alike.
    while (at < lines.size() && at < nowLines.size() && lines[at].nextLine() < splices.front().from && (replaced.empty() || at < replaced.front()))
        ++at;
    nowAt = at;
    while (at < lines.size() || nowAt < nowLines.size()) {
        if (replacedAt < replaced.size() && at == replaced[replacedAt]) {
            ++at;
            ++replacedAt;
            continue;
        }
        if (nowAt < nowLines.size() && written(nowLines[nowAt].first)) {
            // Only the changed entry and the section header before it are written.
            const IniLine &now = nowLines[nowAt];
            if (now.openQuote || now.unclosed || (now.kind != IniLine::Kind::Entry && now.kind != IniLine::Kind::Section))
                return noReadBack();
            ++nowAt;
            continue;
        }
        const qsizetype lineShift = at < lines.size() ? shiftAt(lines[at].begin) : 0;
        if (at < lines.size() && nowAt < nowLines.size()
            && (sameLine(lines[at], after, nowLines[nowAt], lineShift) || sameReading(lines[at], after, nowLines[nowAt], lineShift))) {
            ++at;
            ++nowAt;
            continue;
        }
        // A line that a quote of the changed entry hid before, and that reads as nothing now, is harmless.
        const bool surfaced = nowAt < nowLines.size() && (at == lines.size() || nowLines[nowAt].begin < lines[at].begin + lineShift);
        if (surfaced && (nowLines[nowAt].kind == IniLine::Kind::Comment || nowLines[nowAt].kind == IniLine::Kind::Other)) {
            ++nowAt;
            continue;
        }
        if (surfaced) {
            const IniLine &now = nowLines[nowAt];
            const qsizetype number = lineNumber(positionBeforeOf(splices, now.first));
            return said(QT_TRANSLATE_NOOP("ProfileIni", "the change would bring out %1, which a quote that is never closed hides now"),
                        {after.described(now, number)});
        }
        return said(QT_TRANSLATE_NOOP("ProfileIni", "the change would alter how %1 reads"), {described(lines[at], lineNumber(lines[at].first))});
    }
    return {};
}

// A line of the file, as a sentence names it.
Words ProfileIni::described(const IniLine &line, qsizetype number) const
{
    switch (line.kind) {
    case IniLine::Kind::Entry:
        //: A line of the profile file, the subject of the sentence that it is put in.
        return said(QT_TRANSLATE_NOOP("ProfileIni", "its entry \"%1\" on line %2"), {fullKeyOf(line), number});
    case IniLine::Kind::Section:
        return said(QT_TRANSLATE_NOOP("ProfileIni", "its section on line %1"), {number});
    case IniLine::Kind::Comment:
    case IniLine::Kind::Other:
        break;
    }
    return said(QT_TRANSLATE_NOOP("ProfileIni", "its line %1"), {number});
}

QString normalizedProfileKey(const QString &key)
{
    // "/Presets//Speakers/" becomes "Presets/Speakers", and a key of slashes alone becomes empty,
    // which setBytes and remove refuse.
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}
