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

// One read as the driver answered it: the lookup's identifier, the whole word
// read, and whether the driver failed the read.
struct Reading {
    std::int32_t id;
    std::int32_t word;
    bool failed;
};

Reading readWord(const char *name, std::int32_t index)
{
    const ControlName copy = copyName(name);
    const std::int32_t id = DriverFindControl(CardNumber, copy.data(), 0);
    const std::int32_t word = DriverGetValue(CardNumber, lowHalf(id), index);
    return {id, word, DriverLastAccessFailed()};
}

WriteOutcome writeValue(const char *name, std::int32_t index, std::int32_t value)
{
    const ControlName copy = copyName(name);
    const std::int32_t id = DriverFindControl(CardNumber, copy.data(), 0);
    const std::int32_t result = DriverSetValue(CardNumber, id, value, index);
    if (DriverLastAccessFailed())
        return WriteOutcome::Refused;
    // Taken, but with an error code: the value holds for this run only.
    return result < 0 ? WriteOutcome::NotKept : WriteOutcome::Kept;
}

[[noreturn]] void endProgram(const std::string &line)
{
    sayLine(line);
    std::fflush(nullptr);
    std::exit(1);
}

[[noreturn]] void failOnSwitchValue(const char *name, std::int32_t index, std::int16_t value)
{
    endProgram('"' + std::string(name) + "\" reads " + std::to_string(value) + " at value index " + std::to_string(index)
               + ", neither off nor on; this panel needs a Creative SB Live! 5.1");
}

// A read that failed is no reading: the line says why, not what a value would
// mean; a control that the card lacks is said to be missing.
[[noreturn]] void failOnSwitchRead(const char *name, std::int32_t index, const Reading &reading)
{
    const std::string control = '"' + std::string(name) + '"';
    if (reading.id < 0)
        endProgram(control + " is missing on the card; the panel cannot run without it");
    const std::string why = reading.word < 0 ? std::string(errorText(-reading.word)) : std::string("the driver gave no value");
    endProgram("cannot read " + control + " at value index " + std::to_string(index) + ": " + why + "; the panel cannot run without it");
}
}

bool MixerGetSwitch(const char *name, std::int32_t index)
{
    const Reading reading = readWord(name, index);
    if (reading.failed)
        failOnSwitchRead(name, index, reading);
    const std::optional<bool> on = switchValue(lowHalf(reading.word));
    if (!on)
        failOnSwitchValue(name, index, lowHalf(reading.word));
    return *on;
}

void MixerSetSwitch(const char *name, std::int32_t index, std::uint8_t on)
{
    writeValue(name, index, on != 0 ? SwitchOnValue : SwitchOffValue);
}

std::int16_t MixerGetVolume(const char *name, std::int32_t index)
{
    return lowHalf(readWord(name, index).word);
}

void MixerSetVolume(const char *name, std::int32_t index, std::int32_t value)
{
    writeValue(name, index, value);
}

std::optional<std::int16_t> MixerReadVolume(const char *name, std::int32_t index)
{
    const Reading reading = readWord(name, index);
    return reading.failed ? std::nullopt : std::optional(lowHalf(reading.word));
}

std::optional<bool> MixerReadSwitch(const char *name, std::int32_t index)
{
    const Reading reading = readWord(name, index);
    if (reading.failed)
        return std::nullopt;
    const std::optional<bool> on = switchValue(lowHalf(reading.word));
    if (!on)
        failOnSwitchValue(name, index, lowHalf(reading.word));
    return on;
}

WriteOutcome MixerWriteSwitch(const char *name, std::int32_t index, std::uint8_t on)
{
    return writeValue(name, index, on != 0 ? SwitchOnValue : SwitchOffValue);
}

WriteOutcome MixerWriteVolume(const char *name, std::int32_t index, std::int32_t value)
{
    return writeValue(name, index, value);
}
