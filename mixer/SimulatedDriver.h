#pragma once

#include "Driver.h"
#include "MixerControls.h"

#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct stat;

// A Creative SB Live! 5.1 that exists only in software: the twelve controls the
// panel works with, with the real card's channel counts and ranges. Its values
// live in a state file, like a card's registers outliving one run of the panel,
// and every instance that uses the same file sees the others' writes.
//
// Identifiers are 1..12; card 0 is the only card. Writes outside a range are
// clamped and succeed, as on the card's DSP. A read at an index beyond a
// single-value control's count reads its one value.
class SimulatedDriver : public DriverInterface
{
public:
    // One line per control value, name<TAB>index<TAB>value.
    explicit SimulatedDriver(const QString &stateFilePath = defaultStateFilePath());

    // $XDG_RUNTIME_DIR/tarvendoquil/simulated-card, or a per-user folder under
    // the temporary directory when there is no runtime directory.
    static QString defaultStateFilePath();

    std::int32_t findControl(std::int32_t card, const char *name, std::int32_t reserved) override;
    std::int32_t getValue(std::int32_t card, std::int32_t id, std::int32_t index) override;
    std::int32_t setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index) override;
    std::int32_t version() override;
    std::int32_t cardCount() override;
    std::int32_t cardInfo(std::int32_t card, TCardInfo *info) override;

private:
    using Values = std::array<std::array<std::int32_t, MaxControlChannels>, MixerControls.size()>;

    // What identifies one version of the state file: a rename gives a new inode,
    // an edit in place a new time or size.
    struct FileStamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        static FileStamp of(const struct stat &status);
        bool operator==(const FileStamp &) const = default;
    };

    struct Snapshot {
        Values values;
        std::optional<FileStamp> stamp; // none: no readable file
    };

    static std::optional<FileStamp> stampOf(const QString &path);
    static Snapshot readSnapshot(const QString &path);
    bool lockStateFile();
    void unlockStateFile();
    bool replaceStateFile(const Values &values) const;
    void refresh();

    const QString m_stateFilePath;
    // Kept open: a lock on it orders the writes of every instance on this file.
    QFile m_lockFile;
    Snapshot m_snapshot;
};
