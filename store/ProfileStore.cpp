// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileStore.h"

#include "system/StderrLine.h"
#include "store/ProfileFiles.h"
#include "store/ProfileIni.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstring>

namespace
{
// Picks only the wording of the stderr line in reported(); it has no effect on how the file is
// opened.
enum class Access { Read, Write };

// Hands the outcome back unchanged, so a caller can return straight through it. An outcome with
// done false but no problem prints nothing.
ProfileOutcome reported(ProfileOutcome outcome, Access access)
{
    if (!outcome.problem.isEmpty()) {
        const QString line = access == Access::Read ? QStringLiteral("cannot load the profile from \"%1\": %2")
                                                    : QStringLiteral("cannot save the profile to \"%1\": %2");
        // Both arguments go in with one arg() call, so a "%2" inside the file name stays as it is;
        // chained calls would replace it.
        sayLine(line.arg(outcome.fileName, outcome.problem.english()).toLocal8Bit());
    }
    return outcome;
}

// The profile as it is on disk now; a problem when it cannot be read whole.
struct ReadProfile {
    QString fileName;
    ProfileIni ini;
    Words problem;
};

// On a failed read ini keeps its empty text, where every key looks absent. Callers must therefore
// test problem before they look anything up.
ReadProfile readProfile(const QString &application)
{
    ReadProfile profile{profileFilePath(application), ProfileIni(), {}};
    const ProfileRead read = readProfileFile(profile.fileName);
    profile.problem = read.problem;
    if (profile.problem.isEmpty())
        profile.ini = ProfileIni(read.content);
    return profile;
}

// A change that the editor refuses leaves the file as it was, and says why.
ProfileOutcome changeProfile(const QString &application, const std::function<ProfileIni::Change(ProfileIni &)> &edit)
{
    ProfileOutcome outcome{false, profileFilePath(application), {}};
    // Carries the editor's reason out of the callback, whose own result tells only whether the
    // text changed.
    Words refusal;
    outcome.problem = changeProfileFile(outcome.fileName, [&](ProfileIni &ini) {
        const ProfileIni::Change change = edit(ini);
        refusal = change.problem;
        return change.changed;
    });
    // A problem with the file itself takes precedence over the editor's refusal.
    if (outcome.problem.isEmpty())
        outcome.problem = refusal;
    // An edit that had nothing to change counts as done too: removing a key that is not there
    // leaves both problems empty.
    outcome.done = outcome.problem.isEmpty();
    return reported(outcome, Access::Write);
}
}

ProfileOutcome WriteProfileEntry(const QString &application, const QString &key, const void *data, qint32 length)
{
    // Null data is accepted with length 0, which stores an empty value. A negative length must not
    // get further, since QByteArray would then look for a terminating zero. These refusals print
    // nothing.
    if (length < 0 || (data == nullptr && length > 0) || normalizedProfileKey(key).isEmpty())
        return {false, profileFilePath(application), {}};
    const QByteArray bytes(static_cast<const char *>(data), length);
    return changeProfile(application, [&](ProfileIni &ini) { return ini.setBytes(key, bytes); });
}

bool WriteProfileData(const QString &application, const QString &key, const void *data, qint32 length)
{
    return WriteProfileEntry(application, key, data, length).done;
}

ProfileOutcome QueryProfileEntry(const QString &application, const QString &key, void *buffer, qint32 &length)
{
    const qint32 capacity = length;
    // Cleared before the first return, so every failure reports 0 bytes delivered.
    length = 0;
    if (buffer == nullptr || capacity < 0)
        return {false, profileFilePath(application), {}};
    const ReadProfile profile = readProfile(application);
    ProfileOutcome outcome{false, profile.fileName, profile.problem};
    if (!profile.problem.isEmpty())
        return reported(outcome, Access::Read);
    // A value of another size belongs to another writer: part of it in the
    // caller's record would be worse than none.
    const ProfileIni::Entry entry = profile.ini.entry(key);
    if (entry.state == ProfileIni::State::Malformed) {
        outcome.problem = Words("ProfileStore", QT_TRANSLATE_NOOP("ProfileStore", "its entry \"%1\" on line %2 is malformed"),
                                {normalizedProfileKey(key), entry.line});
        return reported(outcome, Access::Read);
    }
    // An absent entry, a text or a wrong size is no problem to report: with a capacity of 64 and
    // 60 bytes stored, done stays false, silently.
    if (entry.state != ProfileIni::State::Bytes || entry.bytes.size() != capacity)
        return outcome;
    std::memcpy(buffer, entry.bytes.constData(), std::size_t(capacity));
    length = capacity;
    // With capacity 0 and an empty stored value, length is 0 on success as well, so only done
    // tells the two apart.
    outcome.done = true;
    return outcome;
}

bool QueryProfileData(const QString &application, const QString &key, void *buffer, qint32 &length)
{
    return QueryProfileEntry(application, key, buffer, length).done;
}

QStringList ProfileKeys(const QString &application, const QString &group)
{
    return ReadProfileKeys(application, group).value_or(QStringList());
}

std::optional<QStringList> ReadProfileKeys(const QString &application, const QString &group)
{
    const ReadProfile profile = readProfile(application);
    if (!profile.problem.isEmpty()) {
        // Called just for its stderr line; the outcome it returns is dropped.
        reported({false, profile.fileName, profile.problem}, Access::Read);
        return std::nullopt;
    }
    return profile.ini.childKeys(group);
}

bool RemoveProfileData(const QString &application, const QString &key)
{
    if (normalizedProfileKey(key).isEmpty())
        return false;
    return changeProfile(application, [&key](ProfileIni &ini) { return ini.remove(key); }).done;
}
