#pragma once

#include "AlsaCard.h"
#include "Driver.h"

#include <cstdint>
#include <memory>
#include <vector>

// Real cards through alsa-lib's control interface. Card N at the boundary is
// the N-th of the open cards it is given (chooseAlsaCards finds them: the
// panel's own card first), so no device is opened, or opened again, here.
// Identifiers are this backend's own: the position of an element in the
// card's element list, plus one, so they do not depend on how the kernel or a
// plugin numbers its elements.
//
// Reads and writes address one value index of an integer or boolean element;
// an index beyond the element's count addresses its last value. Writes are
// clamped to the element's range. Failures give negative error codes.
class AlsaDriver : public DriverInterface
{
public:
    explicit AlsaDriver(std::vector<std::unique_ptr<AlsaCard>> cards);

    std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) override;
    std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) override;
    std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) override;
    std::int32_t version() override;
    std::int32_t cardCount() override;
    std::int32_t cardInfo(std::int32_t card, TCardInfo *info) override;
    // The card's control events.
    std::unique_ptr<CardWatcher> watchCard(std::int32_t card) override;

private:
    // The card of that number, or nullptr.
    const AlsaCard *card(std::int32_t number) const;

    const std::vector<std::unique_ptr<AlsaCard>> m_cards;
};
