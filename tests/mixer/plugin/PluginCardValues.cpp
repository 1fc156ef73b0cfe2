// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/mixer/plugin/PluginCardValues.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Holds the state file's lock for as long as it exists.
class StateLock
{
public:
    // The lock is taken on a file of its own because writeStateFile() replaces the state file by
    // renaming: a lock on the state file would stay with the old, replaced one. The call waits
    // until another holder lets go. O_CLOEXEC keeps a program started meanwhile from inheriting
    // the descriptor and with it the lock.
    explicit StateLock(const std::string &statePath)
        : m_descriptor(::open((statePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX) != 0) {
            ::close(m_descriptor);
            // A failed flock() looks the same as a failed open(), so held() has one thing to test.
            m_descriptor = -1;
        }
    }
    // Closing the descriptor releases the lock; the lock file itself stays on disk for the next
    // user.
    ~StateLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor a second time and end the lock early.
    StateLock(const StateLock &) = delete;
    StateLock &operator=(const StateLock &) = delete;

    bool held() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

// Empty fields between separators are kept, but a separator at the end adds none:
// "a<TAB><TAB>b<TAB>" gives "a", "" and "b".
std::vector<std::string> split(const std::string &line, char separator)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    return fields;
}

// The whole text has to be a number that fits a long: "12x", " 12" and "+12" are refused. number
// may have been written even when the result is false, as with "12x".
bool parseNumber(const std::string &text, long &number)
{
    const char *const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}
}

// The list is held by reference, so it must outlive this object and keep its size and order.
// Power-on values go in first, and reload() then overwrites those the state file has a line for.
PluginCardValues::PluginCardValues(const std::vector<PluginElement> &elements, std::string statePath)
    : m_elements(elements)
    , m_statePath(std::move(statePath))
    , m_values(elements.size())
{
    for (std::size_t element = 0; element < elements.size(); ++element)
        m_values[element].fill(elements[element].powerOn);
    reload();
}

// No lock is needed to read, as the file is replaced in one step. If it cannot be opened, the
// values stay as they were.
void PluginCardValues::reload()
{
    if (!m_statePath.empty())
        readStateFile(m_values);
}

// values must hold as many numbers as the element's count. They are stored as given: the element's
// range and its outOfRange rule are not applied here.
int PluginCardValues::store(unsigned int element, const long *values)
{
    if (m_statePath.empty()) {
        std::copy_n(values, m_elements[element].count, m_values[element].begin());
        return 0;
    }
    // Held over reading, changing and writing. Otherwise two processes could start from the same
    // old file, and the later rename would drop the other's change.
    const StateLock lock(m_statePath);
    if (!lock.held())
        return -EIO;
    // What the other processes wrote stays; only this element changes.
    readStateFile(m_values);
    std::copy_n(values, m_elements[element].count, m_values[element].begin());
    return writeStateFile(m_values) ? 0 : -EIO;
}

// False means only that the file could not be opened. Lines are taken in order, so of two valid
// lines for one element the later counts.
bool PluginCardValues::readStateFile(std::vector<Values> &into) const
{
    std::ifstream file(m_statePath);
    if (!file)
        return false;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> fields = split(line, '\t');
        // Interface, name, index and at least one value; this also makes the accesses to fields 0
        // to 2 below valid.
        if (fields.size() < 4)
            continue;
        const auto element = std::find_if(m_elements.begin(), m_elements.end(), [&fields](const PluginElement &candidate) {
            return fields[0] == snd_ctl_elem_iface_name(candidate.interface) && fields[1] == candidate.name
                && fields[2] == std::to_string(candidate.index);
        });
        // A stereo element needs exactly 3 + 2 = 5 fields. The exact count also keeps the channel
        // counter below within the array.
        if (element == m_elements.end() || fields.size() != 3 + element->count)
            continue;
        // Parsed aside, so a line whose second number is bad does not leave its first one behind.
        Values values{};
        if (!std::all_of(fields.begin() + 3, fields.end(),
                         [&values, channel = 0u](const std::string &field) mutable { return parseNumber(field, values[channel++]); }))
            continue;
        into[std::size_t(element - m_elements.begin())] = values;
    }
    return true;
}

// Writes every element of the card, changed or not. The caller must hold the lock, because all
// processes use the same side file name.
bool PluginCardValues::writeStateFile(const std::vector<Values> &values) const
{
    std::string text;
    for (std::size_t element = 0; element < m_elements.size(); ++element) {
        const PluginElement &described = m_elements[element];
        text += std::string(snd_ctl_elem_iface_name(described.interface)) + '\t' + described.name + '\t'
            + std::to_string(described.index);
        for (unsigned int channel = 0; channel < described.count; ++channel)
            text += '\t' + std::to_string(values[element][channel]);
        text += '\n';
    }
    // Written aside, then renamed over the old file in one step.
    const std::string sidePath = m_statePath + ".new";
    {
        std::ofstream side(sidePath, std::ios::trunc);
        side << text;
        // Closing flushes the buffer, so a full disk may show only now; the stream is therefore
        // tested after it, and on failure the old state file stays in place.
        side.close();
        if (!side)
            return false;
    }
    return std::rename(sidePath.c_str(), m_statePath.c_str()) == 0;
}
