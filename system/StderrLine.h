// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

#include <string>
#include <string_view>

// Every line the program has to say goes to stderr through here, as
// "tarvendoquil: <line>", in one write so that lines of several panels on one
// terminal do not mix. A line is always one line: the control characters of
// whatever it echoes (a variable of the environment, an argument, a path) are
// written escaped.
void sayLine(std::string_view line);
void sayLine(const QByteArray &line);
inline void sayLine(const char *line)
{
    sayLine(std::string_view(line));
}

// The text with its control characters written as escapes: "\n", "\t", "\r",
// "\x1b" (and C1 characters of UTF-8 as "\u009b"), and a backslash as "\\", so
// that what was escaped can be told from what was typed.
std::string escapedForLine(std::string_view text);

// The C library's text for an errno value in English, whatever the locale of
// the window ("Input/output error"), for what is said on stderr.
const char *errorText(int error);
