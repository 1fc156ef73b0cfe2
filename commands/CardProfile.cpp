// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CardProfile.h"

#include "mixer/MixerAccess.h"
#include "system/StderrLine.h"
#include "state/SettingsRecord.h"
#include "state/SettingsTransfer.h"
#include "store/ProfileStore.h"

namespace
{
constexpr int Failed = 1;

// What the card keeps of one card-backed field: its level, or 0 or 1 for a
// switch; none when it cannot be read now, which the driver has said.
std::optional<int> keptOnTheCard(const SettingsField &row)
{
    if (row.kind == FieldKind::Level)
        return MixerReadVolume(row.controlName(), row.index);
    const std::optional<bool> on = MixerReadSwitch(row.controlName(), row.index);
    return on ? std::optional(*on ? SwitchOnValue : SwitchOffValue) : std::nullopt;
}

// The field as the record holds it: a level, or a switch's whole byte.
int askedOf(const TMixerSettings &record, const SettingsField &row)
{
    if (row.kind == FieldKind::Level)
        return levelOf(record, row.field);
    return flagByteOf(record, row.field);
}

// One line for each card-backed field that the card keeps otherwise than the
// record asks, read back after the whole record went onto it: a level beyond
// the control's range, a switch byte other than 0 and 1, two sides of a
// switch that the card keeps as one. A field whose write was refused has had
// its line, and written holds what the card gave for it instead. False when
// there was any line.
bool keptAsAsked(const TMixerSettings &asked, const TMixerSettings &written, const ProfileEntry &entry)
{
    bool kept = true;
    for (const SettingsField &row : SettingsFields) {
        if (row.kind == FieldKind::Link || askedOf(written, row) != askedOf(asked, row))
            continue;
        const int value = askedOf(asked, row);
        const std::optional<int> onTheCard = keptOnTheCard(row);
        if (!onTheCard || *onTheCard == value)
            continue;
        kept = false;
        sayLine(QStringLiteral("\"%1\" at value index %2: the %3 asks for %4, the card keeps %5")
                    .arg(QLatin1StringView(row.controlName()))
                    .arg(row.index)
                    .arg(entry.description)
                    .arg(value)
                    .arg(*onTheCard)
                    .toLocal8Bit());
    }
    return kept;
}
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
    const bool taken = WriteSettingsToMixer(written);
    return keptAsAsked(*stored.record, written, entry) && taken ? 0 : Failed;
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
