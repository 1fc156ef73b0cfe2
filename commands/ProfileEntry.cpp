// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/ProfileEntry.h"

#include "store/ProfileStore.h"

#include <algorithm>

// Checks preset names and turns an optional one into a profile key with the wording for messages;
// no preset means the window's own entry.
bool isPresetName(const QString &name)
{
    const auto allowed = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' || c == u'_' || c == u'-'
            || c == u'.';
    };
    return !name.isEmpty() && name.size() <= MaxPresetNameLength && std::all_of(name.begin(), name.end(), allowed);
}

ProfileEntry profileEntry(const std::optional<QString> &preset)
{
    if (!preset)
        return {ProfileKey, QStringLiteral("entry \"%1\"").arg(ProfileKey)};
    // The name is not checked here; isPresetName lets no '/' through, so a checked name gives a
    // key with just one.
    return {PresetsGroup + QLatin1Char('/') + *preset, QStringLiteral("preset \"%1\"").arg(*preset)};
}
