// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedDriver.h"

#include "mixer/CardInfoRoom.h"
#include "mixer/ControlScales.h"
#include "mixer/simulated/SimulatedCardState.h"
#include "mixer/simulated/SimulatedCardWatcher.h"
#include "system/StderrLine.h"
#include "system/XdgFolders.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <sys/stat.h>

namespace
{
// The number of the one card there is.
constexpr std::int32_t SimulatedCardNumber = 0;

// The position in the table that an access addresses, or its negative error code.
int addressedPosition(std::int32_t card, std::int32_t id, std::int32_t index)
{
    if (card != SimulatedCardNumber)
        return -ENODEV;
    const MixerControl *const control = controlWithId(id);
    if (!control)
        return -ENOENT;
    return index < 0 ? -EINVAL : int(control->row);
}

// Like ALSA: an index beyond the control's count addresses its last channel.
int channelOf(const MixerControl &control, std::int32_t index)
{
    return std::min(index, std::int32_t(control.channels - 1));
}

// What follows each kind of problem, for the one line that reports it.
constexpr const char *KeptInMemory = "its values stay in memory for this run";
constexpr const char *NotRead = "it is not read, power-on values are used";
constexpr const char *NotSavedInPanel = "the value is set in this panel but not saved";
constexpr const char *NotSaved = "the value is not saved";
}

SimulatedDriver::SimulatedDriver(std::int32_t driverVersion, const QString &stateFilePath, bool inPanel, SimulatedCardPatience patience)
    : m_driverVersion(driverVersion)
    , m_patience(patience)
    , m_notSaved(inPanel ? NotSavedInPanel : NotSaved)
    , m_stateFilePath(stateFilePath)
    , m_folderPath(stateFilePath.isEmpty() ? QString() : QFileInfo(stateFilePath).path())
    , m_stateName(QFile::encodeName(QFileInfo(stateFilePath).fileName()))
    , m_lockFile(m_stateName + ".lock")
    , m_snapshot{powerOnValues(), std::nullopt, false, {}}
{
    if (m_stateFilePath.isEmpty()) {
        m_inMemory = true;
        say(QByteArray("simulated card: there is no private runtime folder; ") + KeptInMemory);
    } else if (holdFolder()) {
        m_snapshot = readSnapshot();
    }
}

QString SimulatedDriver::defaultStateFilePath()
{
    const QString runtime = ourFolder(XdgFolder::Runtime).path;
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/tarvendoquil/simulated-card");
}

std::int32_t SimulatedDriver::findControl(std::int32_t card, const char *name, std::int32_t /*reserved*/)
{
    if (card != SimulatedCardNumber)
        return -ENODEV;
    const MixerControl *const control = name ? mixerControlNamed(name) : nullptr;
    return control ? controlId(control->row) : -ENOENT;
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
    // Texts of ours rather than a driver's: the window shows them in its language.
    copyIntoRoom(filled.Name, QT_TRANSLATE_NOOP("SimulatedCard", "SB Live! 5.1 (simulated)"));
    copyIntoRoom(filled.LongName, QT_TRANSLATE_NOOP("SimulatedCard", "Simulated SB Live! 5.1: no sound card is in use"));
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
    if (!m_folder.isOpen()) {
        FileProblem problem;
        HeldFolder made = makeFolder(m_folderPath).isEmpty() ? HeldFolder::open(m_folderPath, problem) : HeldFolder();
        if (!made.isOpen())
            return DriverInterface::watchCard(card);
        m_folder = std::move(made);
    }
    const Values &reported = values();
    if (m_inMemory)
        return DriverInterface::watchCard(card);
    return std::make_unique<SimulatedCardWatcher>(m_folder.duplicate(), m_stateName, reported);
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
    SmallFile file = readSmallRegularFile(m_folder.descriptor(), m_stateName, StateFileLimitKiB);
    if (!file.problem.isEmpty())
        report(m_stateFilePath, file.problem, NotRead);
    const bool fromFile = file.stamp && file.problem.isEmpty();
    return {valuesInStateText(file.content), file.stamp, fromFile, std::move(file.file)};
}

void SimulatedDriver::refresh()
{
    if (m_inMemory || (!m_folder.isOpen() && !holdFolder()))
        return;
    // One look at the file per burst, not one per read: the start-up's twenty
    // reads cost one stat. A change that lands later in the burst comes as a
    // notice, which ends it.
    if (m_burst.isOpen())
        return;
    m_burst.begin();
    // What the held folder gives is the checked folder's, wherever it went:
    // whether it is still in its place is asked only when something changed.
    if (stampOf(m_folder.descriptor(), m_stateName) != m_snapshot.stamp && isStillInPlace())
        m_snapshot = readSnapshot();
}

bool SimulatedDriver::holdFolder()
{
    FileProblem problem;
    m_folder = HeldFolder::open(m_folderPath, problem);
    if (!problem.isEmpty())
        keepInMemory(problem);
    return m_folder.isOpen();
}

bool SimulatedDriver::folderIsReady()
{
    if (m_folder.isOpen())
        return isStillInPlace();
    if (const FileProblem problem = makeFolder(m_folderPath); !problem.isEmpty()) {
        report(m_folderPath, problem, m_notSaved);
        return false;
    }
    // What was found instead of a new folder must pass as at the start.
    return holdFolder();
}

bool SimulatedDriver::isStillInPlace()
{
    if (m_folder.isInPlace())
        return true;
    // Whatever stands at the path now was never checked: nothing more goes
    // there, and the values read last stay as they are. Said on stderr alone,
    // so not marked for translation.
    keepInMemory(FileProblem("%1 was removed or replaced"));
    return false;
}

bool SimulatedDriver::save(int position, int channel, std::int32_t value)
{
    if (!folderIsReady())
        return false;
    if (const FileProblem problem = m_lockFile.acquire(m_folder.descriptor(), m_patience.lock); !problem.isEmpty()) {
        giveUpLock(problem);
        return false;
    }
    // Start from what the file holds now, so a write of another panel is kept.
    // No fsync: the card's state is not worth a disk flush per slider step.
    Snapshot fresh = readSnapshot();
    fresh.values[position][channel] = value;
    FileDescriptor written;
    const FileProblem problem = replaceFile(m_folder.descriptor(), m_stateName, stateText(fresh.values), Durability::Cached, &written);
    if (problem.isEmpty()) {
        struct stat status;
        fresh.stamp = ::fstat(written.get(), &status) == 0 ? std::optional(FileStamp::of(status)) : std::nullopt;
        fresh.fromFile = true;
        fresh.file = std::move(written);
    } else {
        report(m_stateFilePath, problem, m_notSaved);
    }
    m_snapshot = std::move(fresh);
    m_lockFile.release();
    return problem.isEmpty();
}

void SimulatedDriver::giveUpLock(const FileProblem &problem)
{
    // Each lost value counts, but a stuck lock must not flood the terminal.
    const auto now = std::chrono::steady_clock::now();
    if (m_lastGiveUpSaid && now - *m_lastGiveUpSaid < m_patience.lostWriteLinePause)
        return;
    m_lastGiveUpSaid = now;
    sayLine("simulated card: " + problem.about(m_stateFilePath + QLatin1StringView(".lock")).english().toLocal8Bit() + "; " + m_notSaved);
}

void SimulatedDriver::keepInMemory(const FileProblem &folderProblem)
{
    m_inMemory = true;
    report(m_folderPath, folderProblem, KeptInMemory);
}

void SimulatedDriver::report(const QString &path, const FileProblem &problem, const char *consequence)
{
    // toLocal8Bit() gives the path the bytes that QFile::encodeName() gives it.
    say("simulated card: " + problem.about(path).english().toLocal8Bit() + "; " + consequence);
}

void SimulatedDriver::say(const QByteArray &line)
{
    // Once per run: a slider drag would otherwise repeat it at every step.
    if (m_said.contains(line))
        return;
    m_said.insert(line);
    sayLine(line);
}
