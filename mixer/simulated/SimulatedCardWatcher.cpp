// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedCardWatcher.h"

#include "system/StderrLine.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
// A replacement by rename, or an edit in place; and the folder itself going.
// The held folder is reached through its descriptor's link in /proc, which is
// followed to the folder itself.
constexpr std::uint32_t FolderNotices = IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Anything done to an entry of the folder above.
constexpr std::uint32_t AboveNotices = IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE | IN_ONLYDIR | IN_DONT_FOLLOW;

// Both value sets are in MixerControls order, so one position addresses the same control in each.
// A control whose left and right values both differ is still entered once, by its row.
ControlSet differingControls(const SimulatedCardValues &before, const SimulatedCardValues &after)
{
    ControlSet differing;
    for (std::size_t position = 0; position < MixerControls.size(); ++position)
        if (before[position] != after[position])
            differing.insert(MixerControls[position].row);
    return differing;
}
}

SimulatedCardWatcher::SimulatedCardWatcher(HeldFolder folder, QByteArray stateName, const SimulatedCardValues &reported)
    : m_folder(std::move(folder))
    , m_stateName(std::move(stateName))
    , m_folderName(QFile::encodeName(QFileInfo(m_folder.path()).fileName()))
    , m_reported(reported)
{
    // Non-blocking, because takeNotices() reads until the queue is empty and would otherwise hang
    // the thread on its last read.
    m_descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const QByteArray held = "/proc/self/fd/" + QByteArray::number(m_folder.descriptor());
    if (m_descriptor >= 0 && m_folder.isOpen())
        m_folderWatch = ::inotify_add_watch(m_descriptor, held.constData(), FolderNotices);
    if (m_folderWatch < 0) {
        // A folder that is not open made no system call that set errno, so EBADF stands for it.
        const QByteArray problem = QByteArray("cannot be watched: ") + errorText(m_folder.isOpen() ? errno : EBADF);
        stop(problem.constData(), "does not follow");
        return;
    }
    // Without it a removal is noticed only at the next write.
    m_aboveWatch = ::inotify_add_watch(m_descriptor, QFile::encodeName(QFileInfo(m_folder.path()).path()).constData(), AboveNotices);
    // Made only once the folder's watch stands; a stop() from the constructor therefore finds no
    // notifier.
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimulatedCardWatcher::takeNotices);
}

SimulatedCardWatcher::~SimulatedCardWatcher()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

// Empties the queue first and only gathers flags, so a burst of notices costs at most one read of
// the state file and one signal.
void SimulatedCardWatcher::takeNotices()
{
    bool stateFile = false;
    bool folderGone = false;
    bool entryChanged = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (const char *at = buffer; at < buffer + got;) {
            const auto *const notice = reinterpret_cast<const inotify_event *>(at);
            // Notices vary in length: len counts the name with its NUL padding, so a 16-byte
            // header with a len of 16 puts the next notice 32 bytes on.
            at += sizeof(inotify_event) + notice->len;
            // Lost notices may have been about anything.
            if ((notice->mask & IN_Q_OVERFLOW) != 0) {
                // Tested before the watch numbers: an overflow notice carries wd -1, which would
                // match m_aboveWatch if that watch could not be set.
                stateFile = entryChanged = true;
            } else if (notice->wd == m_aboveWatch) {
                entryChanged = entryChanged || (notice->len > 0 && m_folderName == notice->name);
            } else if ((notice->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0) {
                folderGone = true;
            } else if (notice->len > 0 && m_stateName == notice->name) {
                stateFile = true;
            }
        }
    }
    // A changed entry is only a hint, settled by asking whether the path still leads to the held
    // folder; a notice from the folder itself needs no such check.
    if (folderGone || (entryChanged && !m_folder.isInPlace()))
        return stop("is gone", "no longer follows");
    if (!stateFile)
        return;
    const std::optional<SimulatedCardValues> now = readStateFile(m_folder.descriptor(), m_stateName);
    // m_reported stays as it was, so the next readable file is compared with the values last
    // reported.
    if (!now)
        return;
    const ControlSet changes = differingControls(m_reported, *now);
    // Stored before the signal, so the next comparison starts from these values. A file that went
    // from 10 to 20 and back to 10 before this read reports nothing.
    m_reported = *now;
    if (!changes.isEmpty())
        Q_EMIT changed(changes);
}

void SimulatedCardWatcher::stop(const char *problem, const char *consequence)
{
    // Once disabled, the notifier wakes takeNotices() no more, though the descriptor stays open
    // until destruction.
    if (m_notifier)
        m_notifier->setEnabled(false);
    sayLine("simulated card: " + QFile::encodeName(m_folder.path()) + ' ' + problem + "; the panel " + consequence + " the card");
    Q_EMIT lost();
}
