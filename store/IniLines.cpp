// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/IniLines.h"

#include <algorithm>
#include <array>

namespace
{
// Cuts an INI text into lines in one forward pass. The lines hold offsets, so they mean something
// only beside the same unchanged text. Each turn of scanIni skips blanks and empty lines, walks to
// the break that really ends the line while it tracks quotes, escapes and a comment, then
// classifies the line by what it met. Lines name their section by index into a list that grows
// with each header.
constexpr QByteArrayView ByteOrderMark = "\xef\xbb\xbf";

// The characters that a line's reading stops at.
constexpr std::array<bool, 256> SpecialCharacters = [] {
    std::array<bool, 256> special{};
    for (const char c : {'\\', '"', ';', '=', '\r', '\n'})
        special[static_cast<unsigned char>(c)] = true;
    return special;
}();

bool isSpecial(char c)
{
    // A plain char may be signed, so without the cast a byte above 0x7f could index before the
    // table.
    return SpecialCharacters[static_cast<unsigned char>(c)];
}

// The other break of a pair that ends at text[at]: CR LF and LF CR are one.
bool pairsWith(QByteArrayView text, qsizetype at)
{
    return at + 1 < text.size() && isIniBreak(text[at + 1]) && text[at + 1] != text[at];
}
}

IniLines scanIni(QByteArrayView text, std::size_t expectedLines)
{
    IniLines result;
    result.lines.reserve(expectedLines);
    // Section 0 exists before any header is met, so size() - 1 is a valid index from the first
    // line on.
    result.sections.push_back({true, {}});
    result.markEnd = text.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    const qsizetype size = text.size();
    qsizetype lineStart = result.markEnd;
    qsizetype at = lineStart;
    // The size check where this is used keeps a text's first header from matching the still unset
    // view and copying section 0.
    QByteArrayView lastName;
    while (true) {
        while (at < size && (isIniBlank(text[at]) || isIniBreak(text[at]))) {
            if (isIniBreak(text[at]))
                lineStart = at + 1;
            ++at;
        }
        if (at >= size)
            break;
        IniLine line;
        line.begin = lineStart;
        line.first = at;
        line.section = int(result.sections.size()) - 1;
        bool inQuote = false;
        qsizetype commentAt = -1;
        // Reset for each line, so that after the loop both flags describe the last line alone.
        result.endsInEscape = false;
        result.endsInBreak = 0;
        while (at < size) {
            const char c = text[at];
            if (!isSpecial(c)) {
                ++at;
                continue;
            }
            if (c == '\\') {
                // This steps onto the escaped character and the ++at that ends the turn steps past
                // it, so an escaped quote does not toggle inQuote and an escaped break does not
                // end the line.
                if (++at == size) {
                    result.endsInEscape = true;
                    break;
                }
                if (isIniBreak(text[at]) && pairsWith(text, at))
                    ++at;
                else if (isIniBreak(text[at]) && at + 1 == size)
                    result.endsInBreak = text[at];
            } else if (c == '"') {
                inQuote = !inQuote;
            } else if (!inQuote) {
                if (isIniBreak(c))
                    break;
                if (c == ';') {
                    // The comment runs to its line's end, whatever it holds.
                    commentAt = at;
                    while (at < size && !isIniBreak(text[at]))
                        ++at;
                    break;
                }
                if (c == '=' && line.equalsAt < 0)
                    line.equalsAt = at;
            }
            ++at;
        }
        line.contentEnd = std::min(at, size);
        line.valueEnd = commentAt >= 0 ? commentAt : line.contentEnd;
        line.openQuote = inQuote;
        // Only CR LF counts as two here. Of LF CR the CR is left over, and the next turn skips it
        // as an empty line.
        if (line.contentEnd < size)
            line.breakLength = text[line.contentEnd] == '\r' && line.contentEnd + 1 < size && text[line.contentEnd + 1] == '\n' ? 2 : 1;

        if (commentAt == line.first) {
            line.kind = IniLine::Kind::Comment;
            line.equalsAt = -1;
        } else if (text[line.first] == '[') {
            // The name ends at the first ']', quoted or not, or else at the comment or the line's end.
            const qsizetype nameBegin = line.first + 1;
            const qsizetype close = text.sliced(nameBegin, line.valueEnd - nameBegin).indexOf(']');
            line.unclosed = close < 0;
            const QByteArrayView name = text.sliced(nameBegin, line.unclosed ? line.valueEnd - nameBegin : close);
            // A file of many copies of one section reads its name once.
            result.sections.push_back(result.sections.size() > 1 && name == lastName ? result.sections.back() : sectionFromIni(name));
            lastName = name;
            line.kind = IniLine::Kind::Section;
            line.section = int(result.sections.size()) - 1;
            line.equalsAt = -1;
        } else if (line.equalsAt >= 0) {
            line.kind = IniLine::Kind::Entry;
        }
        result.lines.push_back(line);
        // For "a=1" and CR LF, contentEnd 3 plus breakLength 2 resumes at 5.
        at = lineStart = line.nextLine();
    }
    return result;
}

qsizetype keyBegin(const IniLines &lines, const IniLine &line)
{
    return lines.markEnd > 0 && line.begin == lines.markEnd ? 0 : line.first;
}
