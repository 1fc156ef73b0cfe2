// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/TMixerSettings.h"
#include "commands/ProfileEntry.h"

#include <functional>
#include <optional>

// The profile and the card without the window, through the window's own record
// transfers. Each gives the program's exit status.

// Installs the driver of the card to use, as the window's start does; or gives
// the status to end with, its lines said.
using CardOpening = std::function<std::optional<int>()>;

// The entry's 38 bytes as the profile holds them.
struct StoredRecord {
    std::optional<TMixerSettings> record; // nothing when it is missing, of another size, or not read
    bool unreadable = false; // the profile or the entry could not be read, and its line is said
};
StoredRecord storedRecord(const ProfileEntry &entry);

// Reads the entry; then opens the card, checks it as the window's start does and
// writes the record's 20 card-backed fields in the window's transfer order. A
// missing entry, or one of another size, opens and writes nothing: one line
// naming the entry, status 1; so does a profile or entry that cannot be read,
// with the store's line. Status 1 too when the card refused a value or
// cannot keep it, each said in its line, and when, read back, it keeps a
// field otherwise than the record asks (a level beyond its range, a switch
// byte other than 0 and 1, two sides of a switch that it has as one): one
// line for each such field, with the value asked and the value kept. The record goes onto the card as it is either way.
int loadProfileOntoCard(const ProfileEntry &entry, const CardOpening &openCard);

// Opens the card, reads it as the window's start does, link flags clear, and
// stores the 38 bytes whole under the entry. A refused save keeps the entry
// stored before and gives the store's line and status 1; so does a field that
// could not be read, after the driver's line: nothing is stored.
int saveCardToProfile(const ProfileEntry &entry, const CardOpening &openCard);
