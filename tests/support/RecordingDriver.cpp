// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/RecordingDriver.h"

#include "mixer/MixerControls.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <string_view>

// Each driver operation is recorded first and then answered, by the wrapped card when there is one
// and otherwise from the scripted maps, so a call is logged even when it goes on to fail. Writes
// land in the same map that reads look in, which lets a scripted card behave like one that keeps
// its values. The text made here for a call serves both the trace lines and the failure messages
// of comparisons. The install functions pass ownership on and keep only a reference for the test.
std::string describe(const DriverCall &call)
{
    switch (call.operation) {
    case DriverCall::FindControl:
        return "find(" + std::to_string(call.card) + ", \"" + call.name + "\")";
    case DriverCall::GetValue:
        return "get(" + std::to_string(call.card) + ", " + std::to_string(call.id) + ", " + std::to_string(call.index) + ")";
    case DriverCall::SetValue:
        return "set(" + std::to_string(call.card) + ", " + std::to_string(call.id) + ", " + std::to_string(call.value) + ", "
            + std::to_string(call.index) + ")";
    case DriverCall::Version:
        return "version()";
    case DriverCall::CardCount:
        return "cardCount()";
    case DriverCall::CardInfo:
        return "cardInfo(" + std::to_string(call.card) + ")";
    }
    return "?";
}

char *toString(const DriverCall &call)
{
    // Qt Test releases the text with delete[], which matches the new[] inside qstrdup.
    return qstrdup(describe(call).c_str());
}

char *toString(const std::vector<DriverCall> &calls)
{
    // The opening bracket makes the size 1, so the first call gets no comma before it; an empty
    // list gives "[]".
    std::string text = "[";
    for (const DriverCall &call : calls)
        text += (text.size() > 1 ? ", " : "") + describe(call);
    return qstrdup((text + "]").c_str());
}

// A null card is what selects the scripted answers in the methods below.
RecordingDriver::RecordingDriver()
    : RecordingDriver(nullptr)
{
}

RecordingDriver::RecordingDriver(std::unique_ptr<DriverInterface> card)
    : m_card(std::move(card))
{
    // Filled in before a script runs, so a script can replace or erase single identifiers.
    for (const MixerControl &control : MixerControls)
        ids[control.name] = controlId(control.row);
}

// Reached only while recording is on, so switching that off silences the trace as well.
void RecordingDriver::log(DriverCall call)
{
    if (trace) {
        std::fprintf(trace, "%s\n", describe(call).c_str());
        std::fflush(trace);
    }
    calls.push_back(std::move(call));
}

std::int32_t RecordingDriver::findControl(std::int32_t card, const char *name, std::int32_t reserved)
{
    // The reserved argument is kept in the call's index, and a null name as an empty one; describe
    // shows no index for a lookup, though equality compares it.
    record(DriverCall::FindControl, card, name, 0, 0, reserved);
    if (m_card)
        return m_card->findControl(card, name, reserved);
    const auto found = name ? ids.find(std::string_view(name)) : ids.end();
    return found == ids.end() ? unknownId : found->second;
}

std::int32_t RecordingDriver::getValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    record(DriverCall::GetValue, card, nullptr, id, 0, index);
    if (m_card)
        return m_card->getValue(card, id, index);
    const auto failed = failedReads.find(id);
    m_lastAccessFailed = failed != failedReads.end();
    if (m_lastAccessFailed)
        return failed->second;
    // Looks up without inserting, so reading an unset value leaves the map as it was.
    const auto found = values.find({id, index});
    return found == values.end() ? 0 : found->second;
}

std::int32_t RecordingDriver::setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    record(DriverCall::SetValue, card, nullptr, id, value, index);
    if (m_card)
        return m_card->setValue(card, id, value, index);
    const auto refused = refusedWrites.find(id);
    m_lastAccessFailed = refused != refusedWrites.end();
    if (m_lastAccessFailed)
        return refused->second;
    values[{id, index}] = value;
    // The value is stored by now, so a code from here comes with lastAccessFailed() false, unlike
    // that of a refused write.
    const auto unkept = unkeptWrites.find(id);
    return unkept == unkeptWrites.end() ? 0 : unkept->second;
}

std::int32_t RecordingDriver::version()
{
    record(DriverCall::Version);
    if (m_card)
        return m_card->version();
    return versionResult;
}

std::int32_t RecordingDriver::cardCount()
{
    record(DriverCall::CardCount);
    if (m_card)
        return m_card->cardCount();
    return cardCountResult;
}

std::int32_t RecordingDriver::cardInfo(std::int32_t card, TCardInfo *info)
{
    record(DriverCall::CardInfo, card);
    if (m_card)
        return m_card->cardInfo(card, info);
    const auto found = cards.find(card);
    if (found == cards.end())
        return -ENODEV;
    // Copies the whole structure, so info must point to a complete TCardInfo.
    std::memcpy(info, &found->second, sizeof(TCardInfo));
    return 0;
}

std::unique_ptr<CardWatcher> RecordingDriver::watchCard(std::int32_t card)
{
    // Taken from the log's length, so calls made while recording was off are not in it.
    watchedAfterCalls = calls.size();
    std::unique_ptr<CardWatcher> watcher = m_card ? m_card->watchCard(card) : DriverInterface::watchCard(card);
    // The caller owns the watcher; the QPointer turns null when it is destroyed, and raiseChange
    // then does nothing.
    m_watcher = watcher.get();
    return watcher;
}

DecibelLevel RecordingDriver::levelInDecibels(std::int32_t card, const char *name, std::int32_t value)
{
    ++levelQueries;
    if (m_card)
        return m_card->levelInDecibels(card, name, value);
    const MixerControl *const control = name ? mixerControlNamed(name) : nullptr;
    const auto scale = name ? scales.find(std::string_view(name)) : scales.end();
    // A scale counts only for card 0 and a name in the control table; a null name fails both
    // lookups.
    if (card != 0 || !control || scale == scales.end())
        return DecibelLevel::noScale();
    return levelOnStepScale(scale->second, *control, value);
}

bool RecordingDriver::isSimulated() const
{
    return m_card ? m_card->isSimulated() : DriverInterface::isSimulated();
}

bool RecordingDriver::lastAccessFailed() const
{
    return m_card ? m_card->lastAccessFailed() : m_lastAccessFailed;
}

void RecordingDriver::raiseChange(const ControlSet &controls)
{
    if (m_watcher)
        Q_EMIT m_watcher->changed(controls);
}

std::int32_t &RecordingDriver::valueOf(const std::string &name, std::int32_t index)
{
    // An unknown name throws std::out_of_range, while a missing value is created as 0 and can be
    // assigned through the reference. A wrapped card never consults this map.
    return values[{ids.at(name), index}];
}

// Filters the log, so writes made with recording off are missing here though the counts include
// them.
std::vector<DriverCall> RecordingDriver::writes() const
{
    std::vector<DriverCall> result;
    for (const DriverCall &call : calls)
        if (call.operation == DriverCall::SetValue)
            result.push_back(call);
    return result;
}

RecordingDriver &installRecordingDriver(const std::function<void(RecordingDriver &)> &script)
{
    auto driver = std::make_unique<RecordingDriver>();
    // Taken before the move, which hands over the pointer and leaves the object in place; valid
    // for as long as the driver lives.
    RecordingDriver &recording = *driver;
    if (script)
        script(recording);
    installDriver(std::move(driver));
    return recording;
}

RecordingDriver &installRecordingDriver(std::unique_ptr<DriverInterface> card)
{
    auto driver = std::make_unique<RecordingDriver>(std::move(card));
    RecordingDriver &recording = *driver;
    installDriver(std::move(driver));
    return recording;
}
