// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"

#include "mixer/Driver.h"
#include "system/StderrLine.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// The driver gets a copy of its own, so the caller's text is never handed out.
using ControlName = std::array<char, MaxControlNameLength + 1>;

ControlName copyName(const char *name)
{
    ControlName copy{};
    std::strncpy(copy.data(), name, MaxControlNameLength);
    return copy;
}

// Reads work with 16-bit identifiers and values: only the low half of the driver's word counts.
std::int16_t lowHalf(std::int32_t word)
{
    return static_cast<std::int16_t>(word);
}

std::int16_t readValue(const char *name, std::int32_t index)
{
    const ControlName copy = copyName(name);
    const std::int16_t id = lowHalf(DriverFindControl(CardNumber, copy.data(), 0));
    return lowHalf(DriverGetValue(CardNumber, id, index));
}

bool writeValue(const char *name, std::int32_t index, std::int32_t value)
{
    const ControlName copy = copyName(name);
    const std::int32_t id = DriverFindControl(CardNumber, copy.data(), 0);
    DriverSetValue(CardNumber, id, value, index);
    return !DriverLastAccessFailed();
}

[[noreturn]] void failOnSwitchValue(const char *name, std::int32_t index, std::int16_t value)
{
    sayLine('"' + std::string(name) + "\" reads " + std::to_string(value) + " at value index " + std::to_string(index)
            + ", neither off nor on; this panel needs a Creative SB Live! 5.1");
    std::fflush(nullptr);
    std::exit(1);
}
}

bool MixerGetSwitch(const char *name, std::int32_t index)
{
    const std::int16_t value = readValue(name, index);
    if (value == SwitchOffValue)
        return false;
    if (value == SwitchOnValue)
        return true;
    failOnSwitchValue(name, index, value);
}

void MixerSetSwitch(const char *name, std::int32_t index, std::uint8_t on)
{
    writeValue(name, index, on != 0 ? SwitchOnValue : SwitchOffValue);
}

std::int16_t MixerGetVolume(const char *name, std::int32_t index)
{
    return readValue(name, index);
}

void MixerSetVolume(const char *name, std::int32_t index, std::int32_t value)
{
    writeValue(name, index, value);
}

std::optional<std::int16_t> MixerReadVolume(const char *name, std::int32_t index)
{
    const std::int16_t value = readValue(name, index);
    return DriverLastAccessFailed() ? std::nullopt : std::optional(value);
}

bool MixerWriteSwitch(const char *name, std::int32_t index, std::uint8_t on)
{
    return writeValue(name, index, on != 0 ? SwitchOnValue : SwitchOffValue);
}

bool MixerWriteVolume(const char *name, std::int32_t index, std::int32_t value)
{
    return writeValue(name, index, value);
}
