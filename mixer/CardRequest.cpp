// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/CardRequest.h"

#include <QByteArray>

namespace
{
CardSetting setting(const std::optional<std::string> &option, const char *optionName, const char *variable)
{
    // An option that was given wins even if its text is empty; the variable is then not consulted.
    if (option)
        return {*option, optionName};
    // An unset variable reads as empty text, so it counts as not given, just like one set to
    // nothing.
    return {qgetenv(variable).toStdString(), variable};
}

bool isOption(const CardSetting &setting)
{
    // The source's leading dashes are the only mark of an option, so option names must keep them
    // for quoted and assignment to choose the right form.
    return setting.source.starts_with("--");
}
}

std::string CardSetting::quoted() const
{
    return source + (isOption(*this) ? " \"" : "=\"") + value + '"';
}

std::string CardSetting::assignment() const
{
    return source + (isOption(*this) ? " " : "=") + value;
}

CardRequest cardRequest(const std::optional<std::string> &driverOption, const std::optional<std::string> &cardOption)
{
    return {setting(driverOption, "--driver", "TARVENDOQUIL_DRIVER"), setting(cardOption, "--card", "TARVENDOQUIL_CARD")};
}
