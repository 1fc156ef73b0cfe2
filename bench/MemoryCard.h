// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/Driver.h"
#include "mixer/MixerControls.h"

#include <array>
#include <cstdint>

// A card that lives only in memory: the panel's twelve controls with their
// value indices, no ranges, no file. It measures what the panel itself costs
// per driver call, with nothing of a backend's own work in the way. It has no
// dB scales unless it is made with the real card's.
class MemoryCard : public DriverInterface
{
public:
    enum class Scales { None, SBLive };
    explicit MemoryCard(Scales scales = Scales::None);

    std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) override;
    std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) override;
    std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) override;
    std::int32_t version() override;
    std::int32_t cardCount() override;
    std::int32_t cardInfo(std::int32_t card, TCardInfo *info) override;
    DecibelLevel levelInDecibels(std::int32_t card, const char *name, std::int32_t value) override;
    // Only an access that addresses no value fails.
    bool lastAccessFailed() const override { return m_lastAccessFailed; }

private:
    // Where the value of (id, index) lives, or nullptr when there is none.
    std::int32_t *slot(std::int32_t card, std::int32_t id, std::int32_t index);

    const Scales m_scales;
    bool m_lastAccessFailed = false;

    // Switches on, volumes at 1, so the start-up never finds a bad switch value.
    using Values = std::array<std::array<std::int32_t, MaxControlChannels>, MixerControls.size()>;
    Values m_values = [] {
        Values values{};
        for (auto &control : values)
            control.fill(1);
        return values;
    }();
};
