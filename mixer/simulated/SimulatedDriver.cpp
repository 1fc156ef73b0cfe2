// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedDriver.h"

#include "mixer/CardInfoRoom.h"
#include "mixer/ControlScales.h"
#include "mixer/simulated/SimulatedCardState.h"
#include "mixer/simulated/SimulatedCardWatcher.h"
#include "mixer/system/StderrLine.h"
#include "mixer/system/XdgFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace
{
// The number of the one card there is.
constexpr std::int32_t SimulatedCardNumber = 0;

// An identifier is the control's position in the card's table plus one; -1 for
// an identifier that names no control.
int positionOf(std::int32_t id)
{
    return id >= 1 && id <= std::int32_t(MixerControls.size()) ? id - 1 : -1;
}

// The position in the table that an access addresses, or its negative error code.
int addressedPosition(std::int32_t card, std::int32_t id, std::int32_t index)
{
    if (card != SimulatedCardNumber)
        return -ENODEV;
    const int position = positionOf(id);
    if (position < 0)
        return -ENOENT;
    return index < 0 ? -EINVAL : position;
}

// Like ALSA: an index beyond the control's count addresses its last channel.
int channelOf(const MixerControl &control, std::int32_t index)
{
    return std::min(index, std::int32_t(control.channels - 1));
}

// Long enough for any writer that is not stuck.
constexpr std::chrono::milliseconds LockPatience{200};

// What follows each kind of problem, for the one line that reports it.
constexpr const char *KeptInMemory = "its values stay in memory for this run";
constexpr const char *NotRead = "it is not read, power-on values are used";
constexpr const char *NotSaved = "the value is set in this panel but not saved";
}

SimulatedDriver::SimulatedDriver(std::int32_t driverVersion, const QString &stateFilePath)
    : m_driverVersion(driverVersion)
    , m_stateFilePath(stateFilePath)
    , m_folderPath(stateFilePath.isEmpty() ? QString() : QFileInfo(stateFilePath).path())
    , m_lockFile(stateFilePath.isEmpty() ? QString() : stateFilePath + QStringLiteral(".lock"))
    , m_snapshot{powerOnValues(), std::nullopt, false}
{
    if (m_stateFilePath.isEmpty()) {
        m_inMemory = true;
        say(QByteArray("simulated card: there is no private runtime folder; ") + KeptInMemory);
    } else if (const FileProblem problem = privateFolderProblem(m_folderPath); !problem.isEmpty()) {
        keepInMemory(problem);
    } else {
        m_snapshot = readSnapshot();
    }
}

QString SimulatedDriver::defaultStateFilePath()
{
    // Qt refuses a runtime folder that is not the user's own or that others may
    // enter, and says why on stderr; its fallback is checked the same way.
    dropRelativeXdgFolder("XDG_RUNTIME_DIR");
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/tarvendoquil/simulated-card");
}

std::int32_t SimulatedDriver::findControl(std::int32_t card, const char *name, std::int32_t /*reserved*/)
{
    if (card != SimulatedCardNumber)
        return -ENODEV;
    const MixerControl *const control = name ? mixerControlNamed(name) : nullptr;
    return control ? std::int32_t(control->row) + 1 : -ENOENT;
}

std::int32_t SimulatedDriver::getValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    const int position = addressedPosition(card, id, index);
    m_lastAccessFailed = position < 0;
    if (position < 0)
        return position;
    refresh();
    return m_snapshot.values[position][channelOf(MixerControls[position], index)];
}

std::int32_t SimulatedDriver::setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    const int position = addressedPosition(card, id, index);
    m_lastAccessFailed = position < 0;
    if (position < 0)
        return position;
    const MixerControl &control = MixerControls[position];
    const std::int32_t clamped = std::clamp(value, control.minimum, control.maximum);
    const int channel = channelOf(control, index);
    if (!m_inMemory && save(position, channel, clamped))
        return 0;
    // The value still takes effect for this instance; it just cannot be shared.
    m_snapshot.values[position][channel] = clamped;
    return -EIO;
}

std::int32_t SimulatedDriver::version()
{
    return m_driverVersion;
}

std::int32_t SimulatedDriver::cardCount()
{
    return 1;
}

std::int32_t SimulatedDriver::cardInfo(std::int32_t card, TCardInfo *info)
{
    if (card != SimulatedCardNumber)
        return -ENODEV;
    TCardInfo filled{};
    filled.CardType = SimulatedCardNumber;
    copyIntoRoom(filled.Id, "Live");
    copyIntoRoom(filled.Driver, "EMU10K1");
    copyIntoRoom(filled.Name, "SB Live! 5.1 (simulated)");
    copyIntoRoom(filled.LongName, "Simulated SB Live! 5.1: no sound card is in use");
    copyIntoRoom(filled.MixerName, "SigmaTel STAC9721,23");
    *info = filled;
    return 0;
}

std::unique_ptr<CardWatcher> SimulatedDriver::watchCard(std::int32_t card)
{
    if (card != SimulatedCardNumber || m_inMemory)
        return DriverInterface::watchCard(card);
    // Made now, as the first write would make it, so that there is something to
    // watch; a folder that will not do is said by the first write.
    if (!makeFolder(m_folderPath).isEmpty() || !privateFolderProblem(m_folderPath).isEmpty())
        return DriverInterface::watchCard(card);
    return std::make_unique<SimulatedCardWatcher>(m_stateFilePath, values());
}

DecibelLevel SimulatedDriver::levelInDecibels(std::int32_t card, const char *name, std::int32_t value)
{
    const MixerControl *const control = card == SimulatedCardNumber && name ? mixerControlNamed(name) : nullptr;
    if (!control)
        return DecibelLevel::noScale();
    const std::optional<StepScale> &scale = sbLiveScale(control->row);
    return scale ? levelOnStepScale(*scale, *control, value) : DecibelLevel::noScale();
}

const SimulatedDriver::Values &SimulatedDriver::values()
{
    refresh();
    return m_snapshot.values;
}

std::optional<SimulatedDriver::Values> SimulatedDriver::valuesInFile()
{
    refresh();
    return !m_inMemory && m_snapshot.fromFile ? std::optional(m_snapshot.values) : std::nullopt;
}

SimulatedDriver::Snapshot SimulatedDriver::readSnapshot()
{
    const SmallFile file = readSmallRegularFile(m_stateFilePath, StateFileLimitKiB);
    if (!file.problem.isEmpty())
        report(m_stateFilePath, file.problem, NotRead);
    return {valuesInStateText(file.content), file.stamp, file.stamp && file.problem.isEmpty()};
}

void SimulatedDriver::refresh()
{
    if (!m_inMemory && stampOf(m_stateFilePath) != m_snapshot.stamp)
        m_snapshot = readSnapshot();
}

bool SimulatedDriver::folderIsReady()
{
    if (m_folderReady)
        return true;
    if (const FileProblem problem = makeFolder(m_folderPath); !problem.isEmpty()) {
        report(m_folderPath, problem, NotSaved);
        return false;
    }
    // What was found instead of a new folder must pass as at the start.
    if (const FileProblem problem = privateFolderProblem(m_folderPath); !problem.isEmpty()) {
        keepInMemory(problem);
        return false;
    }
    m_folderReady = true;
    return true;
}

bool SimulatedDriver::save(int position, int channel, std::int32_t value)
{
    if (!folderIsReady())
        return false;
    if (const FileProblem problem = m_lockFile.acquire(LockPatience); !problem.isEmpty()) {
        report(m_lockFile.path(), problem, NotSaved);
        return false;
    }
    // Start from what the file holds now, so a write of another panel is kept.
    // No fsync: the card's state is not worth a disk flush per slider step.
    Snapshot fresh = readSnapshot();
    fresh.values[position][channel] = value;
    const FileProblem problem = replaceFile(m_stateFilePath, stateText(fresh.values));
    if (problem.isEmpty()) {
        fresh.stamp = stampOf(m_stateFilePath);
        fresh.fromFile = true;
    } else {
        report(m_stateFilePath, problem, NotSaved);
    }
    m_snapshot = fresh;
    m_lockFile.release();
    return problem.isEmpty();
}

void SimulatedDriver::keepInMemory(const FileProblem &folderProblem)
{
    m_inMemory = true;
    report(m_folderPath, folderProblem, KeptInMemory);
}

void SimulatedDriver::report(const QString &path, const FileProblem &problem, const char *consequence)
{
    say("simulated card: " + QFile::encodeName(path) + ' ' + problem + "; " + consequence);
}

void SimulatedDriver::say(const QByteArray &line)
{
    // Once per run: a slider drag would otherwise repeat it at every step.
    if (m_said.contains(line))
        return;
    m_said.insert(line);
    sayLine(line);
}
