// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/ControlScales.h"
#include "mixer/Driver.h"

#include <QPointer>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// One call that reached the driver, with its arguments as the driver saw them.
struct DriverCall {
    enum Operation { FindControl, GetValue, SetValue, Version, CardCount, CardInfo };

    DriverCall(Operation operation, std::int32_t card = 0, std::string name = {}, std::int32_t id = 0, std::int32_t value = 0,
               std::int32_t index = 0)
        : operation(operation)
        , card(card)
        , name(std::move(name))
        , id(id)
        , value(value)
        , index(index)
    {
    }

    Operation operation;
    std::int32_t card = 0;
    std::string name; // FindControl only
    std::int32_t id = 0;
    std::int32_t value = 0; // SetValue only
    std::int32_t index = 0;

    bool operator==(const DriverCall &) const = default;
};

std::string describe(const DriverCall &call);

// Finds a control's entry by its name without making a string of it: a
// benchmark looks names up at every driver call. The names of the control
// table differ in their length or in one of the letters taken; where two
// others do not, they only cost a comparison more.
struct ControlNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept
    {
        if (name.empty())
            return 0;
        return name.size() * 131 + std::size_t(name.front()) * 31 + std::size_t(name[name.size() / 2]) * 7 + std::size_t(name.back());
    }
};
template<typename Value>
using ByControlName = std::unordered_map<std::string, Value, ControlNameHash, std::equal_to<>>;

// For QCOMPARE's failure messages (found by argument-dependent lookup).
char *toString(const DriverCall &call);
char *toString(const std::vector<DriverCall> &calls);

// The driver of the tests and benchmarks: serves scripted answers from a card
// in memory, or passes the calls on to a card of its own; counts every call,
// and logs it too unless recording is switched off, so that a benchmark
// measures no logging it does not ask for.
class RecordingDriver : public DriverInterface
{
public:
    RecordingDriver();
    explicit RecordingDriver(std::unique_ptr<DriverInterface> card);

    std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) override;
    std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) override;
    std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) override;
    std::int32_t version() override;
    std::int32_t cardCount() override;
    std::int32_t cardInfo(std::int32_t card, TCardInfo *info) override;
    // The own card's watcher; on scripted answers one whose changes raiseChange reports.
    std::unique_ptr<CardWatcher> watchCard(std::int32_t card) override;
    // The own card's levels; on scripted answers those of scales, none elsewhere.
    // Not recorded: it is none of the six operations.
    DecibelLevel levelInDecibels(std::int32_t card, const char *name, std::int32_t value) override;
    // The own card's; scripted answers stand for a real card.
    bool isSimulated() const override;
    // The own card's; on scripted answers, whether the last access was a refused write or a failed read.
    bool lastAccessFailed() const override;

    // Reports controls as changed through the last watcher handed out, as a card would.
    void raiseChange(const ControlSet &controls);
    // How many calls had been made when the last watcher was handed out; none before.
    std::optional<std::size_t> watchedAfterCalls;

    // The identifier that a lookup of this name returns: controlId's at first.
    ByControlName<std::int32_t> ids;
    // Returned by a lookup of a name that is not in ids.
    std::int32_t unknownId = -2;
    // Current value per (identifier, index); 0 where nothing is set. Writes store here.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> values;
    // Per identifier, the error code that its writes give; the value is then not kept.
    std::map<std::int32_t, std::int32_t> refusedWrites;
    // Per identifier, the error code that its writes give although the value is
    // taken, as a card that cannot keep it beyond the run does.
    std::map<std::int32_t, std::int32_t> unkeptWrites;
    // Per identifier, the error code that its reads give.
    std::map<std::int32_t, std::int32_t> failedReads;

    std::int32_t versionResult = 102;
    std::int32_t cardCountResult = 1;
    // Per card number; a card without an entry makes cardInfo fail and leave the buffer alone.
    std::map<std::int32_t, TCardInfo> cards;

    // The dB scale per control name on card 0; a control without one has no scale.
    ByControlName<StepScale> scales;
    // How many levels were asked for.
    std::size_t levelQueries = 0;

    // Whether each call is kept in calls and written to trace; the counts are
    // kept either way.
    bool recording = true;
    std::vector<DriverCall> calls;
    // When set, every call is also written there as one line, flushed at once
    // (for tests that watch a child process).
    std::FILE *trace = nullptr;

    struct Counts {
        std::int64_t calls = 0; // of all six operations
        std::int64_t writes = 0; // setValue only
    };
    Counts counts() const { return m_counts; }
    void resetCounts() { m_counts = {}; }

    // Convenience: the value at (control name, index), as set by writes or scripts.
    std::int32_t &valueOf(const std::string &name, std::int32_t index);
    // Only the SetValue calls, in order.
    std::vector<DriverCall> writes() const;

private:
    // Counts the call and, when recording, logs it; a name only for FindControl.
    void record(DriverCall::Operation operation, std::int32_t card = 0, const char *name = nullptr, std::int32_t id = 0,
                std::int32_t value = 0, std::int32_t index = 0)
    {
        ++m_counts.calls;
        m_counts.writes += operation == DriverCall::SetValue;
        if (recording)
            log(DriverCall(operation, card, name ? name : "", id, value, index));
    }
    void log(DriverCall call);

    const std::unique_ptr<DriverInterface> m_card;
    QPointer<CardWatcher> m_watcher;
    bool m_lastAccessFailed = false;
    Counts m_counts;
};

// Installs a fresh recording driver as the process-wide one, after script has
// set up its card, and gives it back for inspection.
RecordingDriver &installRecordingDriver(const std::function<void(RecordingDriver &)> &script = {});
// The same, passing every call on to card.
RecordingDriver &installRecordingDriver(std::unique_ptr<DriverInterface> card);
