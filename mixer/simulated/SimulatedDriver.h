// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/Driver.h"
#include "mixer/simulated/ReadBurst.h"
#include "mixer/simulated/SimulatedCardState.h"
#include "system/HeldFolder.h"
#include "system/LockFile.h"
#include "system/PrivateFiles.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

// How long the simulated card waits for another panel, and how often it says
// what the waits cost.
struct SimulatedCardPatience {
    // How long a write waits for another panel's lock: far longer than any
    // writer that is not stuck holds it, even on a busy machine; short enough
    // that a stuck one freezes the window only briefly.
    std::chrono::milliseconds lock{1000};
    // A lock that stays stuck loses every write: said at most this often.
    std::chrono::milliseconds lostWriteLinePause{1000};
};

// A Creative SB Live! 5.1 that exists only in software: the twelve controls the
// panel works with, with the real card's channel counts and ranges. Its values
// live in a state file, like a card's registers outliving one run of the panel,
// and every instance that uses the same file sees the others' writes.
//
// Identifiers are controlId's, 1..12; card 0 is the only card. Writes outside
// a range are clamped and succeed, as on the card's DSP. A read at an index
// beyond a single-value control's count reads its one value.
//
// The state file's folder must be the user's own, closed to everyone else; when
// it is not, or there is none, the values stay in memory for the run. Once
// checked, the folder is held open and every file in it is reached through it,
// never by its path again: when the folder is removed or replaced, the values
// stay in memory from then on. Every problem with the files is said once on
// stderr, in one line, but a lock given up, which is said each time it loses
// a value, at most once a second; a write that cannot be saved still takes
// effect in this instance and gives -EIO.
//
// Its card is followed through the state file's folder: every replacement of
// the file that changes a value is reported, also this instance's own.
class SimulatedDriver : public DriverInterface
{
public:
    // Every value of every control, in the card's table order.
    using Values = SimulatedCardValues;

    // version() gives driverVersion. The state file holds one line per control
    // value, name<TAB>index<TAB>value; an empty path keeps the values in memory.
    // inPanel: a window shows the values, so a value that is not saved is said
    // to stay set in the panel. A test that would outlast the patience sets it short.
    explicit SimulatedDriver(std::int32_t driverVersion, const QString &stateFilePath = defaultStateFilePath(), bool inPanel = true,
                             SimulatedCardPatience patience = {});

    // tarvendoquil/simulated-card in the runtime folder as Qt checks it: in
    // $XDG_RUNTIME_DIR when that is the user's own with no access for others,
    // else in Qt's own checked one. Empty when there is no such folder.
    static QString defaultStateFilePath();

    std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) override;
    std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) override;
    std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) override;
    std::int32_t version() override;
    std::int32_t cardCount() override;
    std::int32_t cardInfo(std::int32_t card, TCardInfo *info) override;
    // Watches the state file's folder, made now if it is not there yet; in
    // memory there is nothing to watch.
    std::unique_ptr<CardWatcher> watchCard(std::int32_t card) override;
    // The real card's scales; nothing is read for them.
    DecibelLevel levelInDecibels(std::int32_t card, const char *name, std::int32_t value) override;
    bool isSimulated() const override { return true; }
    // A value that is not saved still takes effect: only an access that
    // addresses no value fails.
    bool lastAccessFailed() const override { return m_lastAccessFailed; }

    // What a read gives now, and what the state file holds now: both read
    // again if the file has changed since this burst of reads began (the
    // reads between two events of the application's thread; each read
    // outside that thread is one); the file's are none while there is no
    // file that can be read, and in memory.
    const Values &values();
    std::optional<Values> valuesInFile();

private:
    struct Snapshot {
        Values values;
        std::optional<FileStamp> stamp; // none: no file
        bool fromFile = false; // the values are the file's, not power-on values
        FileDescriptor file; // the file stamped, kept open so that its stamp stays unique
    };

    Snapshot readSnapshot();
    void refresh();
    // Holds the folder if it is there and will do; false while it is not held.
    bool holdFolder();
    bool folderIsReady();
    bool isStillInPlace();
    bool save(int position, int channel, std::int32_t value);
    void keepInMemory(const FileProblem &folderProblem);
    void giveUpLock(const FileProblem &problem);
    void report(const QString &path, const FileProblem &problem, const char *consequence);
    void say(const QByteArray &line);

    const std::int32_t m_driverVersion;
    const SimulatedCardPatience m_patience;
    // What the lines say follows a value that is not saved.
    const char *const m_notSaved;
    const QString m_stateFilePath;
    const QString m_folderPath;
    const QByteArray m_stateName;
    // The checked folder, once it is there.
    HeldFolder m_folder;
    // Kept open: a lock on it orders the writes of every instance on this file.
    LockFile m_lockFile;
    bool m_inMemory = false;
    bool m_lastAccessFailed = false;
    Snapshot m_snapshot;
    // The reads that take the snapshot as the burst's first read found it.
    ReadBurst m_burst;
    // When a given-up lock was said last.
    std::optional<std::chrono::steady_clock::time_point> m_lastGiveUpSaid;
    // What was said on stderr already: each line once per run.
    QSet<QByteArray> m_said;
};
