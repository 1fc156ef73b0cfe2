// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/system/StderrLine.h"

#include <cstdio>
#include <string>

void sayLine(std::string_view line)
{
    std::string text = "tarvendoquil: ";
    text.append(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void sayLine(const QByteArray &line)
{
    // Passing the size explicitly carries NUL bytes inside the array through, where the const char
    // * overload would stop at the first.
    sayLine(std::string_view(line.constData(), std::size_t(line.size())));
}
