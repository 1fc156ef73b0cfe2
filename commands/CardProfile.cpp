// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CardProfile.h"

#include "system/StderrLine.h"
#include "state/SettingsTransfer.h"
#include "store/ProfileStore.h"

namespace
{
constexpr int Failed = 1;
}

StoredRecord storedRecord(const ProfileEntry &entry)
{
    TMixerSettings record{};
    qint32 length = sizeof record;
    const ProfileOutcome outcome = QueryProfileEntry(ProfileApplication, entry.key, &record, length);
    if (!outcome.done)
        return {std::nullopt, !outcome.problem.isEmpty()};
    return {record, false};
}

int loadProfileOntoCard(const ProfileEntry &entry, const CardOpening &openCard)
{
    const StoredRecord stored = storedRecord(entry);
    if (!stored.record) {
        // The store's line has said why a profile could not be read; one that
        // was read and lacks the entry is said here.
        if (!stored.unreadable)
            sayLine(QStringLiteral("nothing loaded: the profile has no 38-byte %1").arg(entry.description).toLocal8Bit());
        return Failed;
    }
    if (const std::optional<int> status = openCard())
        return *status;
    // A card that the window would not start on (a switch that reads neither
    // off nor on) ends the program here, with the window's line, before any write.
    TMixerSettings onTheCard{};
    ReadSettingsFromMixer(onTheCard);
    // What the card refuses is read back into this copy; nothing shows it here.
    TMixerSettings written = *stored.record;
    return WriteSettingsToMixer(written) ? 0 : Failed;
}

int saveCardToProfile(const ProfileEntry &entry, const CardOpening &openCard)
{
    if (const std::optional<int> status = openCard())
        return *status;
    TMixerSettings record{};
    // A field that could not be read would be stored as if the card held it.
    if (ReadSettingsFromMixer(record).any())
        return Failed;
    return WriteProfileData(ProfileApplication, entry.key, &record, sizeof record) ? 0 : Failed;
}
