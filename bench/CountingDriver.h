// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/Driver.h"

#include <cstdint>
#include <memory>

// Passes every call on to another driver and counts it, so a benchmark can
// report how many driver calls one step of the panel makes.
class CountingDriver : public DriverInterface
{
public:
    explicit CountingDriver(std::unique_ptr<DriverInterface> inner);

    std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) override;
    std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) override;
    std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) override;
    std::int32_t version() override;
    std::int32_t cardCount() override;
    std::int32_t cardInfo(std::int32_t card, TCardInfo *info) override;
    // The inner driver's; not counted, it is no driver call.
    std::unique_ptr<CardWatcher> watchCard(std::int32_t card) override;
    // The inner driver's; not counted either.
    DecibelLevel levelInDecibels(std::int32_t card, const char *name, std::int32_t value) override;
    bool isSimulated() const override;
    bool lastAccessFailed() const override;

    struct Counts {
        std::int64_t calls = 0; // of all six operations
        std::int64_t writes = 0; // setValue only
    };
    Counts counts() const { return m_counts; }
    void resetCounts() { m_counts = {}; }

private:
    const std::unique_ptr<DriverInterface> m_inner;
    Counts m_counts;
};
