// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/mixer/plugin/PluginCardPresence.h"

#include <algorithm>
#include <fstream>
#include <set>

// Keeps one flag per element and rebuilds them all from the file on each reload, so the other
// methods answer as of the last reload. The element list is held by reference and must outlive
// this object.
PluginCardPresence::PluginCardPresence(const std::vector<PluginElement> &elements, std::string path)
    : m_elements(elements)
    , m_path(std::move(path))
    , m_present(elements.size(), true)
{
    reload();
}

void PluginCardPresence::reload()
{
    std::set<std::string> gone;
    if (!m_path.empty()) {
        std::ifstream file(m_path);
        for (std::string line; std::getline(file, line);)
            gone.insert(line);
    }
    for (std::size_t element = 0; element < m_elements.size(); ++element)
        m_present[element] = gone.count(m_elements[element].name) == 0;
}

unsigned int PluginCardPresence::count() const
{
    return unsigned(std::count(m_present.begin(), m_present.end(), true));
}

std::optional<unsigned int> PluginCardPresence::elementAt(unsigned int position) const
{
    // The position drops only at elements that are present: with flags true, false, true, position
    // 1 gives element 2.
    for (unsigned int element = 0; element < m_present.size(); ++element)
        if (m_present[element] && position-- == 0)
            return element;
    return std::nullopt;
}
