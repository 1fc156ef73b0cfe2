// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/ControlSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _snd_ctl snd_ctl_t;
typedef struct _snd_ctl_elem_id snd_ctl_elem_id_t;

// The table of a control device's elements, as snd_ctl_elem_list gives it, by
// which the backend's identifiers address them: an element's identifier is its
// position plus one. Listed when the device is opened, and again when the
// card reports elements removed or added, so that a name looked up afterwards
// finds the element as it is now. Shared by the card and its watchers.
class AlsaElementTable
{
public:
    AlsaElementTable() = default;
    AlsaElementTable(const AlsaElementTable &) = delete;
    AlsaElementTable &operator=(const AlsaElementTable &) = delete;

    // Lists the device's elements anew; 0 or a negative error code, and then
    // the table is as it was.
    int list(snd_ctl_t *handle);

    // The mixer element of that name (its first, index 0), or -ENOENT.
    std::int32_t find(const char *name) const;
    // The element's id, or nullptr when the identifier addresses none.
    const snd_ctl_elem_id_t *element(std::int32_t id) const;
    // Those of the twelve controls that the table holds.
    ControlSet present() const;
    // How many times the table has been listed: what is kept by position is
    // good for as long as this stays.
    std::uint64_t listing() const { return m_listing; }

    // The controls whose absence has been said, so each is said once per run.
    ControlSet saidMissing;

private:
    struct FreeId {
        void operator()(snd_ctl_elem_id_t *id) const;
    };
    using ElementId = std::unique_ptr<snd_ctl_elem_id_t, FreeId>;

    std::vector<ElementId> m_elements;
    std::uint64_t m_listing = 0;
};
