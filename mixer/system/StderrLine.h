// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

#include <string_view>

// Every line the program has to say goes to stderr through here, as
// "tarvendoquil: <line>", in one write so that lines of several panels on one
// terminal do not mix.
void sayLine(std::string_view line);
void sayLine(const QByteArray &line);
inline void sayLine(const char *line)
{
    sayLine(std::string_view(line));
}
