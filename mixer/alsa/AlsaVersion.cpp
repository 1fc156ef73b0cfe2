// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaDriver.h"

#include <QString>
#include <QVersionNumber>

#include <alsa/asoundlib.h>

// Turns a version text into one number, major times 100 plus minor: "1.2.11" gives 1 * 100 + 2 =
// 102, and a text without a leading number gives 0.
std::int32_t driverVersionFromText(std::string_view text)
{
    const QVersionNumber version = QVersionNumber::fromString(QString::fromLatin1(text.data(), qsizetype(text.size())));
    if (version.isNull())
        return 0;
    return version.majorVersion() * 100 + version.minorVersion();
}

std::int32_t alsaLibraryVersion()
{
    return driverVersionFromText(snd_asoundlib_version());
}
