// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaElementTable.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
// Keeps the ids of a card's elements in the order alsa-lib lists them, and translates names to
// identifiers and identifiers to ids. list() builds a new vector and puts it in place only on
// success, so a failure leaves the old table and its listing count. Identifiers and the pointers
// from element() hold only until the next successful listing, which frees the old ids.
struct FreeList {
    void operator()(snd_ctl_elem_list_t *list) const { snd_ctl_elem_list_free(list); }
};
}

void AlsaElementTable::FreeId::operator()(snd_ctl_elem_id_t *id) const
{
    snd_ctl_elem_id_free(id);
}

int AlsaElementTable::list(snd_ctl_t *handle)
{
    snd_ctl_elem_list_t *allocated = nullptr;
    if (snd_ctl_elem_list_malloc(&allocated) < 0 || !allocated)
        return -ENOMEM;
    const std::unique_ptr<snd_ctl_elem_list_t, FreeList> list(allocated);
    // No space is allocated yet, so this call only learns the count; the second one fills in the
    // ids.
    if (const int error = snd_ctl_elem_list(handle, list.get()); error < 0)
        return error;
    if (const int error = snd_ctl_elem_list_alloc_space(list.get(), snd_ctl_elem_list_get_count(list.get())); error < 0)
        return error;
    int result = snd_ctl_elem_list(handle, list.get());
    const unsigned int used = result < 0 ? 0 : snd_ctl_elem_list_get_used(list.get());
    std::vector<ElementId> elements;
    elements.reserve(used);
    for (unsigned int position = 0; position < used; ++position) {
        snd_ctl_elem_id_t *id = nullptr;
        if (snd_ctl_elem_id_malloc(&id) < 0 || !id) {
            // Leaves the loop instead of returning, because the id space must still be freed
            // below: FreeList releases only the list structure.
            result = -ENOMEM;
            break;
        }
        elements.emplace_back(id);
        snd_ctl_elem_list_get_id(list.get(), position, id);
    }
    snd_ctl_elem_list_free_space(list.get());
    if (result < 0)
        return result;
    m_elements = std::move(elements);
    ++m_listing;
    return 0;
}

std::int32_t AlsaElementTable::find(const char *name) const
{
    if (!name)
        return -ENOENT;
    const auto found = std::find_if(m_elements.begin(), m_elements.end(), [name](const ElementId &id) {
        return snd_ctl_elem_id_get_interface(id.get()) == SND_CTL_ELEM_IFACE_MIXER && snd_ctl_elem_id_get_index(id.get()) == 0
            && std::strcmp(snd_ctl_elem_id_get_name(id.get()), name) == 0;
    });
    // The first element gives 1, so a found element is always positive and cannot be confused with
    // an error code.
    return found == m_elements.end() ? -ENOENT : std::int32_t(found - m_elements.begin()) + 1;
}

const snd_ctl_elem_id_t *AlsaElementTable::element(std::int32_t id) const
{
    // Identifier 0 must be ruled out before the subtraction, which would wrap around.
    return id >= 1 && std::size_t(id) <= m_elements.size() ? m_elements[std::size_t(id) - 1].get() : nullptr;
}

ControlSet AlsaElementTable::present() const
{
    ControlSet present;
    for (const MixerControl &control : MixerControls)
        if (find(control.name) > 0)
            present.insert(control.row);
    return present;
}
