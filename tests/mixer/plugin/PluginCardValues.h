// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/mixer/plugin/PluginCardShapes.h"

#include <array>
#include <string>
#include <vector>

// The values of a test card's elements as this process sees them. With a
// state file they are shared by every process that opens the card: a text
// file with one line per element, its interface, name and index, then its
// values, all separated by tabs:
//     MIXER<TAB>Master Playback Volume<TAB>0<TAB>31<TAB>31
// A line that names no element of the card or is malformed is ignored;
// elements without a line keep their power-on values. The file is replaced
// whole under a lock, so a reader never sees a part of it and two writers
// never undo each other's writes. Without a state file the values live as
// long as the card is open.
class PluginCardValues
{
public:
    using Values = std::array<long, MaxPluginElementCount>;

    PluginCardValues(const std::vector<PluginElement> &elements, std::string statePath);

    // Takes in what the state file holds now.
    void reload();
    const Values &values(unsigned int element) const { return m_values[element]; }
    // Stores an element's values, into the state file too; 0 or a negative error code.
    int store(unsigned int element, const long *values);

private:
    bool readStateFile(std::vector<Values> &into) const;
    bool writeStateFile(const std::vector<Values> &values) const;

    const std::vector<PluginElement> &m_elements;
    const std::string m_statePath;
    std::vector<Values> m_values;
};
