// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

// The profile's group of named presets, each the same 38-byte value as "Values".
inline constexpr QLatin1StringView PresetsGroup{"Presets"};
inline constexpr qsizetype MaxPresetNameLength = 64;

// 1 to 64 characters, each an ASCII letter or digit, a space, '_', '-' or '.':
// a name that needs no escaping in the profile's keys nor in a desktop entry's
// command line.
bool isPresetName(const QString &name);

// One entry of the profile that the command line loads or saves: the window's
// "Values", or a preset.
struct ProfileEntry {
    QString key;         // "Values", "Presets/Speakers"
    QString description; // for the lines: "entry "Values"", "preset "Speakers""
};

ProfileEntry profileEntry(const std::optional<QString> &preset);
