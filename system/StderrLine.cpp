// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/StderrLine.h"

#include <cstdio>
#include <cstring>

namespace
{
// Escapes a text byte by byte and writes it to stderr as one prefixed line; both sayLine functions
// here end in the same fwrite.
constexpr char HexDigits[] = "0123456789abcdef";

std::string hexEscape(const char *prefix, unsigned char byte)
{
    return std::string(prefix) + HexDigits[byte >> 4] + HexDigits[byte & 0xf];
}

// UTF-8's two-byte form of U+0080..U+009F, which some terminals obey as controls.
bool isControlOfUtf8(std::string_view text, std::size_t at)
{
    // The length is tested first, so a 0xc2 at the very end is not read past.
    return at + 1 < text.size() && static_cast<unsigned char>(text[at]) == 0xc2 && static_cast<unsigned char>(text[at + 1]) >= 0x80
        && static_cast<unsigned char>(text[at + 1]) <= 0x9f;
}
}

std::string escapedForLine(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Unsigned, or bytes from 0x80 up could count as negative, pass the test for controls and
        // garble accented letters.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\\')
            escaped += "\\\\";
        else if (byte == '\n')
            escaped += "\\n";
        else if (byte == '\t')
            escaped += "\\t";
        else if (byte == '\r')
            escaped += "\\r";
        else if (byte < 0x20 || byte == 0x7f)
            escaped += hexEscape("\\x", byte);
        else if (isControlOfUtf8(text, at))
            escaped += hexEscape("\\u00", static_cast<unsigned char>(text[++at]));
        else
            escaped += char(byte);
    }
    return escaped;
}

void sayLine(std::string_view line)
{
    // The newline is added after the escaping, which would otherwise turn it into a backslash and
    // an n.
    std::string text = "tarvendoquil: ";
    text += escapedForLine(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void sayLine(const QByteArray &line)
{
    // Passed with its length, so a zero byte shows as \x00 instead of ending the line.
    sayLine(std::string_view(line.constData(), std::size_t(line.size())));
}

const char *errorText(int error)
{
    // strerror() speaks the language of LC_MESSAGES, which the window's
    // application object takes from the desktop; the description is the C
    // locale's own text.
    const char *const text = strerrordesc_np(error);
    return text ? text : "Unknown error";
}
