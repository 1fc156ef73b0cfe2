// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/CountingDriver.h"

// Stands in front of another driver, which it owns, and hands each call on with its arguments and
// result unchanged. The six counted operations add to the counters before they forward, so a call
// that fails is counted too.
CountingDriver::CountingDriver(std::unique_ptr<DriverInterface> inner)
    : m_inner(std::move(inner))
{
}

std::int32_t CountingDriver::findControl(std::int32_t card, const char *name, std::int32_t reserved)
{
    ++m_counts.calls;
    return m_inner->findControl(card, name, reserved);
}

std::int32_t CountingDriver::getValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    ++m_counts.calls;
    return m_inner->getValue(card, id, index);
}

// Counts in both totals: two lookups followed by two writes give 4 calls and 2 writes.
std::int32_t CountingDriver::setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    ++m_counts.calls;
    ++m_counts.writes;
    return m_inner->setValue(card, id, value, index);
}

std::int32_t CountingDriver::version()
{
    ++m_counts.calls;
    return m_inner->version();
}

std::int32_t CountingDriver::cardCount()
{
    ++m_counts.calls;
    return m_inner->cardCount();
}

std::int32_t CountingDriver::cardInfo(std::int32_t card, TCardInfo *info)
{
    ++m_counts.calls;
    return m_inner->cardInfo(card, info);
}

std::unique_ptr<CardWatcher> CountingDriver::watchCard(std::int32_t card)
{
    return m_inner->watchCard(card);
}

DecibelLevel CountingDriver::levelInDecibels(std::int32_t card, const char *name, std::int32_t value)
{
    return m_inner->levelInDecibels(card, name, value);
}

// The inner driver's answer; a failure is not recorded here, so it concerns whatever access that
// driver saw last.
bool CountingDriver::lastAccessFailed() const
{
    return m_inner->lastAccessFailed();
}

bool CountingDriver::isSimulated() const
{
    return m_inner->isSimulated();
}
