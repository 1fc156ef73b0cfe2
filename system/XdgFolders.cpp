// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/XdgFolders.h"

#include "system/StderrLine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>

void dropRelativeXdgFolder(const char *name)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty() || QDir::isAbsolutePath(QFile::decodeName(value)))
        return;
    // Once dropped, it is gone for the rest of the run: the line is said once.
    qunsetenv(name);
    sayLine(QByteArray(name) + " is the relative path \"" + value + "\", which counts as unset; the default is used");
}

OurFolder ourFolder(XdgFolder which, FolderUse use)
{
    OurFolder folder;
    switch (which) {
    case XdgFolder::Config:
    case XdgFolder::Autostart: {
        dropRelativeXdgFolder("XDG_CONFIG_HOME");
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (which == XdgFolder::Config) {
            folder.path = config;
            if (use == FolderUse::Write)
                folder.problem = readyFolder(config);
            return folder;
        }
        folder.path = config + QLatin1StringView("/autostart");
        if (use == FolderUse::Write) {
            //: A folder named by its path, which begins the sentence that says what is wrong with it.
            folder.problem = readyFolder(config, Words("XdgFolders", QT_TRANSLATE_NOOP("XdgFolders", "the folder \"%1\""), {config}));
            if (folder.problem.isEmpty())
                folder.problem = readyFolder(folder.path);
        }
        return folder;
    }
    case XdgFolder::Runtime:
        // Qt refuses a runtime folder that is not the user's own or that others
        // may enter, and says why on stderr; its fallback is checked the same way.
        dropRelativeXdgFolder("XDG_RUNTIME_DIR");
        folder.path = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.path.isEmpty())
            folder.problem = Words("XdgFolders", QT_TRANSLATE_NOOP("XdgFolders", "there is no private runtime folder"));
        return folder;
    }
    return folder;
}
