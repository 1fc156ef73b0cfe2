// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/CardWatcher.h"
#include "mixer/DecibelLevel.h"
#include "mixer/TCardInfo.h"

#include <cstdint>
#include <memory>

// The six operations of the audio driver's library. All arguments and results
// are 32-bit signed, in the driver's own argument order. Beside them, a way to
// follow a card's changes and the levels of the card's own dB scales.
class DriverInterface
{
public:
    virtual ~DriverInterface() = default;

    virtual std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) = 0;
    virtual std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) = 0;
    virtual std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) = 0;
    virtual std::int32_t version() = 0;
    virtual std::int32_t cardCount() = 0;
    virtual std::int32_t cardInfo(std::int32_t card, TCardInfo *info) = 0;

    // Starts watching that card's controls, for as long as the watcher lives.
    // A watcher holds what it reads, so it may outlive the driver that made it.
    // This default watches nothing.
    virtual std::unique_ptr<CardWatcher> watchCard(std::int32_t card);

    // The level of the control of that name on that card at value (held to the
    // control's range, as a write is), from the card's own dB scale. Asked at
    // every step of a slider, so a backend keeps what it reads of a scale.
    // This default knows no scale.
    virtual DecibelLevel levelInDecibels(std::int32_t card, const char *name, std::int32_t value);

    // Whether the cards exist only in software, so nothing the panel sets is
    // heard. This default: a real card.
    virtual bool isSimulated() const;

    // Whether the last getValue or setValue failed: the read gave an error code
    // rather than a value, or the card did not take the write. Every backend
    // must answer it: one that could not tell would pass refusals off as success.
    // A write that the card took but cannot keep beyond this run has not failed;
    // its result is a negative error code all the same.
    virtual bool lastAccessFailed() const = 0;
};

// The one process-wide driver, installed once before the window is built
// (tests install their own). Returns the previous one.
std::unique_ptr<DriverInterface> installDriver(std::unique_ptr<DriverInterface> driver);
DriverInterface &installedDriver();

// The library calls, forwarded to the installed driver.
std::int32_t DriverFindControl(std::int32_t card, const char *name, std::int32_t reserved);
std::int32_t DriverGetValue(std::int32_t card, std::int32_t id, std::int32_t index);
std::int32_t DriverSetValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index);
std::int32_t DriverVersion();
std::int32_t DriverCardCount();
std::int32_t DriverCardInfo(std::int32_t card, TCardInfo *info);
std::unique_ptr<CardWatcher> DriverWatchCard(std::int32_t card);
DecibelLevel DriverLevelInDecibels(std::int32_t card, const char *name, std::int32_t value);
bool DriverLastAccessFailed();
