// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileFiles.h"

#include "system/LockFile.h"
#include "system/UserFiles.h"
#include "system/XdgFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

QString profileFilePath(const QString &application)
{
    return ourFolder(XdgFolder::Config).path + QLatin1Char('/') + application + QLatin1StringView(".ini");
}

ProfileRead readProfileFile(const QString &path)
{
    return readUserFile(path, ProfileLimitKiB);
}

FileRefusal changeProfileFile(const QString &path, const std::function<bool(ProfileIni &)> &edit, std::chrono::milliseconds lockPatience)
{
    if (const FileRefusal problem = readyFolder(QFileInfo(path).path()); !problem.isEmpty())
        return problem;
    // A lock of its own, beside the file and never replaced, so that two savers
    // never build on the same old file; closing it at the end gives it back.
    LockFile lock(path + QLatin1StringView(".lock"));
    if (const FileProblem problem = lock.acquire(lockPatience); !problem.isEmpty()) {
        //: The lock file beside the file that the sentence before names by its
        //: path; it begins the sentence that says what is wrong with it.
        return problem.about(Words("ProfileFiles", QT_TRANSLATE_NOOP("ProfileFiles", "its lock \"%1\""), {lock.path()}));
    }
    // A file over the size bound, or a change that would take it past, is refused.
    return replaceUserFile(path, ProfileLimitKiB, Durability::Flushed, [&edit](const QByteArray &old) -> std::optional<QByteArray> {
        ProfileIni ini(old);
        if (!edit(ini))
            return std::nullopt;
        return ini.text();
    });
}
