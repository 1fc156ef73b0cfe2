#include "SimulatedDriver.h"

#include "AlsaVersion.h"
#include "CardInfoRoom.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The number of the one card there is.
constexpr std::int32_t SimulatedCardNumber = 0;

// The wave outputs fully open, the AC'97 inputs at a moderate level, everything
// switched on but the 3D effect.
constexpr std::int32_t powerOnValue(ControlRow row)
{
    switch (row) {
    case ControlRow::MasterSwitch:
    case ControlRow::CDSwitch:
    case ControlRow::AuxSwitch:
        return 1;
    case ControlRow::MasterVolume:
    case ControlRow::CDVolume:
    case ControlRow::AuxVolume:
        return 20;
    case ControlRow::WaveVolume:
    case ControlRow::WaveCenterVolume:
    case ControlRow::WaveSurroundVolume:
    case ControlRow::WaveLFEVolume:
        return 100;
    case ControlRow::Switch3D:
    case ControlRow::Depth3D:
        return 0;
    }
    return 0;
}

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

std::int64_t nanoseconds(const timespec &time)
{
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}
}

SimulatedDriver::SimulatedDriver(const QString &stateFilePath)
    : m_stateFilePath(stateFilePath)
    , m_lockFile(stateFilePath + QStringLiteral(".lock"))
    , m_snapshot(readSnapshot(stateFilePath))
{
}

QString SimulatedDriver::defaultStateFilePath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/tarvendoquil/simulated-card");
    return QDir::tempPath() + QStringLiteral("/tarvendoquil-%1/simulated-card").arg(::getuid());
}

std::int32_t SimulatedDriver::findControl(std::int32_t card, const char *name, std::int32_t /*reserved*/)
{
    if (card != SimulatedCardNumber)
        return -ENODEV;
    const auto found = std::find_if(MixerControls.begin(), MixerControls.end(), [name](const MixerControl &control) {
        return name && std::strcmp(control.name, name) == 0;
    });
    return found == MixerControls.end() ? -ENOENT : std::int32_t(found - MixerControls.begin()) + 1;
}

std::int32_t SimulatedDriver::getValue(std::int32_t card, std::int32_t id, std::int32_t index)
{
    const int position = addressedPosition(card, id, index);
    if (position < 0)
        return position;
    refresh();
    return m_snapshot.values[position][channelOf(MixerControls[position], index)];
}

std::int32_t SimulatedDriver::setValue(std::int32_t card, std::int32_t id, std::int32_t value, std::int32_t index)
{
    const int position = addressedPosition(card, id, index);
    if (position < 0)
        return position;
    const MixerControl &control = MixerControls[position];
    const std::int32_t clamped = std::clamp(value, control.minimum, control.maximum);
    const int channel = channelOf(control, index);

    if (!lockStateFile()) {
        // The value still takes effect for this instance; it just cannot be shared.
        m_snapshot.values[position][channel] = clamped;
        return -EIO;
    }
    // Start from what the file holds now, so a write of another panel is kept.
    Snapshot fresh = readSnapshot(m_stateFilePath);
    fresh.values[position][channel] = clamped;
    const bool saved = replaceStateFile(fresh.values);
    if (saved)
        fresh.stamp = stampOf(m_stateFilePath);
    m_snapshot = fresh;
    unlockStateFile();
    return saved ? 0 : -EIO;
}

std::int32_t SimulatedDriver::version()
{
    return alsaLibraryVersion();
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

SimulatedDriver::FileStamp SimulatedDriver::FileStamp::of(const struct stat &status)
{
    return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

std::optional<SimulatedDriver::FileStamp> SimulatedDriver::stampOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp::of(status);
}

SimulatedDriver::Snapshot SimulatedDriver::readSnapshot(const QString &path)
{
    Snapshot snapshot;
    for (std::size_t position = 0; position < MixerControls.size(); ++position)
        snapshot.values[position].fill(powerOnValue(MixerControls[position].row));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return snapshot;
    // The stamp of the very file that is read, so a replacement in between is noticed next time.
    struct stat status;
    if (::fstat(file.handle(), &status) == 0)
        snapshot.stamp = FileStamp::of(status);

    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            continue;
        const auto control = std::find_if(MixerControls.begin(), MixerControls.end(), [&fields](const MixerControl &candidate) {
            return fields[0] == candidate.name;
        });
        bool indexOk = false;
        bool valueOk = false;
        const int index = fields[1].toInt(&indexOk);
        // The file stands for the card's registers: a value is taken as it is, also
        // outside the control's range, as a failing card might report it.
        const std::int32_t value = fields[2].toInt(&valueOk);
        if (control == MixerControls.end() || !indexOk || !valueOk || index < 0 || index >= control->channels)
            continue;
        snapshot.values[control - MixerControls.begin()][index] = value;
    }
    return snapshot;
}

bool SimulatedDriver::lockStateFile()
{
    if (!m_lockFile.isOpen()) {
        const QString folder = QFileInfo(m_stateFilePath).absolutePath();
        if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!m_lockFile.open(QIODevice::ReadWrite))
            return false;
    }
    // An advisory lock: cheap, and the kernel drops it when a holder dies.
    int result;
    do
        result = ::flock(m_lockFile.handle(), LOCK_EX);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

void SimulatedDriver::unlockStateFile()
{
    ::flock(m_lockFile.handle(), LOCK_UN);
}

bool SimulatedDriver::replaceStateFile(const Values &values) const
{
    QByteArray text;
    for (std::size_t position = 0; position < MixerControls.size(); ++position) {
        for (int channel = 0; channel < MixerControls[position].channels; ++channel)
            text += QByteArray(MixerControls[position].name) + '\t' + QByteArray::number(channel) + '\t'
                + QByteArray::number(values[position][channel]) + '\n';
    }
    // Written aside and renamed over the old file: a reader sees the old file or the
    // new one, never a part. Only the lock holder writes the side file. No fsync: the
    // card's state is not worth a disk flush per slider step.
    const QString sidePath = m_stateFilePath + QStringLiteral(".new");
    QFile side(sidePath);
    if (!side.open(QIODevice::WriteOnly | QIODevice::Truncate) || side.write(text) != text.size())
        return false;
    side.close();
    if (side.error() != QFileDevice::NoError)
        return false;
    return std::rename(QFile::encodeName(sidePath).constData(), QFile::encodeName(m_stateFilePath).constData()) == 0;
}

void SimulatedDriver::refresh()
{
    if (stampOf(m_stateFilePath) != m_snapshot.stamp)
        m_snapshot = readSnapshot(m_stateFilePath);
}
