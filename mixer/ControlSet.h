// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/MixerControls.h"

#include <bitset>
#include <cstddef>
#include <initializer_list>

// Some of the twelve controls, by their rows of the control table: the ones a
// card reports as changed.
class ControlSet
{
public:
    ControlSet() = default;
    ControlSet(std::initializer_list<ControlRow> rows)
    {
        for (const ControlRow row : rows)
            insert(row);
    }

    void insert(ControlRow row) { m_rows.set(std::size_t(row)); }
    bool contains(ControlRow row) const { return m_rows.test(std::size_t(row)); }
    bool isEmpty() const { return m_rows.none(); }
    bool operator==(const ControlSet &) const = default;

private:
    std::bitset<MixerControls.size()> m_rows;
};
