#include "store/ProfileStore.h"

#include "mixer/system/StderrLine.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <cstdio>
#include <cstring>

namespace
{
enum class Access { Read, Write };

// The user's own file only, named as QSettings names it for user scope with the
// application as organisation. QSettings' user scope would also consult a
// system-wide file of that name, which must neither feed a read nor spoil its status.
QString profileFileName(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + application
        + QLatin1StringView(".ini");
}

// What the file system says stands in the way; empty when it sees nothing.
QString accessProblem(const QFileInfo &file, Access access)
{
    if (file.isDir())
        return QStringLiteral("it is a folder");
    if (access == Access::Read)
        return file.exists() && !file.isReadable() ? QStringLiteral("the file is not readable") : QString();
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("its folder cannot be created");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is not writable");
    if (!folder.isWritable())
        return QStringLiteral("its folder is not writable");
    return {};
}

QString failureReason(const QSettings &settings, Access access)
{
    if (settings.status() == QSettings::FormatError)
        return QStringLiteral("the file is malformed");
    const QString problem = accessProblem(QFileInfo(settings.fileName()), access);
    if (!problem.isEmpty())
        return problem;
    return access == Access::Read ? QStringLiteral("the file cannot be read") : QStringLiteral("the file cannot be written");
}

// QSettings guards every write with the lock file <file>.lock. A writer killed
// between creating that file and writing its owner into it leaves a lock that
// Qt only gives up on after 30 s, which would hang the next save that long.
// Qt's own removal first takes the lock's flock, which a living owner holds,
// so it cannot take a lock away from a writer that is still at work.
void removeOwnerlessLock(const QString &fileName)
{
    const QString lockName = QFileInfo(fileName).absoluteFilePath() + QLatin1StringView(".lock");
    if (!QFileInfo::exists(lockName))
        return;
    QLockFile lock(lockName);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        lock.removeStaleLockFile();
}

void reportFailure(const QString &fileName, Access access, const QString &reason)
{
    const QString line = access == Access::Read ? QStringLiteral("cannot load the profile from \"%1\": %2")
                                                : QStringLiteral("cannot save the profile to \"%1\": %2");
    sayLine(line.arg(fileName, reason).toLocal8Bit());
}
}

bool WriteProfileData(const QString &application, const QString &key, const void *data, qint32 length)
{
    if (length < 0 || (data == nullptr && length > 0))
        return false;
    const QString fileName = profileFileName(application);

    // A change that Qt fails to write stays pending in its per-process copy of an
    // existing file, would turn up in the next read and be written behind the
    // caller's back later. So what the file system already rules out is refused
    // before Qt sees the change.
    const QFileInfo file(fileName);
    if (file.exists()) {
        const QString problem = accessProblem(file, Access::Write);
        if (!problem.isEmpty()) {
            reportFailure(fileName, Access::Write, problem);
            return false;
        }
    }

    removeOwnerlessLock(fileName);
    QSettings settings(fileName, QSettings::IniFormat);
    settings.setValue(key, QByteArray(static_cast<const char *>(data), length));
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError:
        // The old file was malformed and has been rewritten whole with what could
        // be parsed plus the new value. Qt keeps only the first problem, so the
        // checks above stand for the outcome of the write itself.
        return true;
    case QSettings::AccessError:
        break;
    }
    reportFailure(fileName, Access::Write, failureReason(settings, Access::Write));
    return false;
}

bool QueryProfileData(const QString &application, const QString &key, void *buffer, qint32 &length)
{
    const qint32 capacity = length;
    length = 0;
    if (buffer == nullptr || capacity < 0)
        return false;
    const QString fileName = profileFileName(application);

    const QSettings settings(fileName, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    if (settings.status() != QSettings::NoError) {
        reportFailure(fileName, Access::Read, failureReason(settings, Access::Read));
        return false;
    }
    // A value of another size belongs to another writer: part of it in the
    // caller's record would be worse than none.
    if (value.typeId() != QMetaType::QByteArray)
        return false;
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() != capacity)
        return false;
    std::memcpy(buffer, bytes.constData(), bytes.size());
    length = capacity;
    return true;
}
