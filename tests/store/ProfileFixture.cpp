// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/store/ProfileFixture.h"

#include "store/ProfileStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// Supplies the profile tests with two fixed records, the paths of profile files, and ways to write
// or read an entry through QSettings without opening the profile itself with it. Both QSettings
// helpers work on a file in a temporary folder that goes when they return, and a failed open or
// copy gives an empty result instead of an error.
QByteArray unusualRecord()
{
    return QByteArray::fromHex("9600" "ffff" "02" "ff" "00" "0080" "1f00" "01" "00" "02" "0a0d" "3d3b" "5b" "5d" "5c"
                               "2223" "2829" "40" "6400" "2025" "7f80" "01" "9cff" "0300" "02");
}

QByteArray invertedRecord()
{
    QByteArray inverted = unusualRecord();
    // Works on a copy: 0x96 becomes 0x69 and 0xff becomes 0x00.
    for (char &byte : inverted)
        byte = char(~byte);
    return inverted;
}

QString profileFileIn(const QString &configHome)
{
    return configHome + QLatin1StringView("/Tarvendoquil.ini");
}

QString testProfileFile()
{
    return profileFileIn(qEnvironmentVariable("XDG_CONFIG_HOME"));
}

QByteArray profileText(const QVariant &value)
{
    const QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("profile.ini"));
    {
        // The inner scope ends this object before the file is read, since its destructor writes
        // the entry out.
        QSettings settings(fileName, QSettings::IniFormat);
        settings.setValue(ProfileKey, value);
    }
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariant storedEntry(const QString &fileName)
{
    const QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QStringLiteral("copy.ini"));
    if (!QFile::copy(fileName, copy))
        return {};
    const QSettings settings(copy, QSettings::IniFormat);
    return settings.value(ProfileKey);
}

QString profileClientPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + ProfileClientName;
}

ProgramRun runProfileClient(const QStringList &arguments, const QProcessEnvironment &environment)
{
    return runProgram(profileClientPath(), arguments, environment);
}
