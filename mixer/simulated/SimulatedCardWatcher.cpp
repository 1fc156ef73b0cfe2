// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedCardWatcher.h"

#include "mixer/system/StderrLine.h"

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
constexpr std::uint32_t Notices = IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

ControlSet differingControls(const SimulatedCardValues &before, const SimulatedCardValues &after)
{
    ControlSet differing;
    for (std::size_t position = 0; position < MixerControls.size(); ++position)
        if (before[position] != after[position])
            differing.insert(MixerControls[position].row);
    return differing;
}
}

SimulatedCardWatcher::SimulatedCardWatcher(const QString &stateFilePath, const SimulatedCardValues &reported)
    : m_stateFilePath(stateFilePath)
    , m_folder(QFileInfo(stateFilePath).path())
    , m_fileName(QFile::encodeName(QFileInfo(stateFilePath).fileName()))
    , m_reported(reported)
{
    m_descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_descriptor < 0 || ::inotify_add_watch(m_descriptor, QFile::encodeName(m_folder).constData(), Notices) < 0) {
        const QByteArray problem = QByteArray("cannot be watched: ") + std::strerror(errno);
        stop(problem.constData(), "does not follow");
        return;
    }
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimulatedCardWatcher::takeNotices);
}

SimulatedCardWatcher::~SimulatedCardWatcher()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void SimulatedCardWatcher::takeNotices()
{
    bool stateFile = false;
    bool folderGone = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (const char *at = buffer; at < buffer + got;) {
            const auto *const notice = reinterpret_cast<const inotify_event *>(at);
            if ((notice->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0)
                folderGone = true;
            // Lost notices may have been about the state file too.
            else if ((notice->mask & IN_Q_OVERFLOW) != 0 || (notice->len > 0 && m_fileName == notice->name))
                stateFile = true;
            at += sizeof(inotify_event) + notice->len;
        }
    }
    if (folderGone)
        return stop("is gone", "no longer follows");
    if (!stateFile)
        return;
    const std::optional<SimulatedCardValues> now = readStateFile(m_stateFilePath);
    if (!now)
        return;
    const ControlSet changes = differingControls(m_reported, *now);
    m_reported = *now;
    if (!changes.isEmpty())
        Q_EMIT changed(changes);
}

void SimulatedCardWatcher::stop(const char *problem, const char *consequence)
{
    if (m_notifier)
        m_notifier->setEnabled(false);
    sayLine("simulated card: " + QFile::encodeName(m_folder) + ' ' + problem + "; the panel " + consequence + " the card");
    Q_EMIT lost();
}
