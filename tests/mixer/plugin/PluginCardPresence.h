// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/mixer/plugin/PluginCardShapes.h"

#include <optional>
#include <string>
#include <vector>

// Which of a test card's elements it has now, as a driver that removes and
// re-creates elements would show them: those named, one per line, in the file
// at path are gone until the file names them no more. Without a file, all.
class PluginCardPresence
{
public:
    PluginCardPresence(const std::vector<PluginElement> &elements, std::string path);

    // Takes in what the file says now.
    void reload();
    bool has(unsigned int element) const { return m_present[element]; }
    const std::vector<bool> &all() const { return m_present; }
    unsigned int count() const;
    // The element at that position among those the card has.
    std::optional<unsigned int> elementAt(unsigned int position) const;

private:
    const std::vector<PluginElement> &m_elements;
    const std::string m_path;
    std::vector<bool> m_present;
};
