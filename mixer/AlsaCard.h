#pragma once

#include "TCardInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _snd_ctl snd_ctl_t;
typedef struct _snd_ctl_elem_id snd_ctl_elem_id_t;

// One open control device with the table of its elements, listed once when it
// is opened. An element's identifier is its position in that table plus one.
class AlsaCard
{
public:
    // nullptr when the device cannot be opened.
    static std::unique_ptr<AlsaCard> open(const std::string &deviceName);

    // The mixer element of that name (its first, index 0), or -ENOENT.
    std::int32_t find(const char *name) const;
    std::int32_t read(std::int32_t id, std::int32_t index) const;
    std::int32_t write(std::int32_t id, std::int32_t value, std::int32_t index) const;
    // Fills info from the device's card information; CardType becomes number.
    std::int32_t describe(std::int32_t number, TCardInfo *info) const;

private:
    struct CloseControl {
        void operator()(snd_ctl_t *handle) const;
    };
    struct FreeId {
        void operator()(snd_ctl_elem_id_t *id) const;
    };
    using ElementId = std::unique_ptr<snd_ctl_elem_id_t, FreeId>;

    explicit AlsaCard(snd_ctl_t *handle);
    const snd_ctl_elem_id_t *element(std::int32_t id) const;

    std::unique_ptr<snd_ctl_t, CloseControl> m_handle;
    std::vector<ElementId> m_elements;
};
