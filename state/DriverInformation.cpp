// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/DriverInformation.h"

#include "mixer/Driver.h"

#include <cstring>
#include <string_view>

namespace
{
// A room's text up to its NUL; a room without one shows all of its characters
// and nothing beyond it.
template<std::size_t Room>
QString roomText(const char (&room)[Room])
{
    return QString::fromLocal8Bit(room, static_cast<qsizetype>(strnlen(room, Room)));
}
}

QString VersionText(std::int32_t version)
{
    QString text = QString::number(version);
    text.insert(text.size() < 3 ? 0 : text.size() - 2, QLatin1Char('.'));
    return text;
}

QStringList DriverInformationLines()
{
    QStringList lines;
    lines << QStringLiteral("uniaudio version: ") + VersionText(DriverVersion());

    const std::int32_t cardCount = DriverCardCount();
    for (std::int32_t card = 0; card < cardCount; ++card) {
        // Cleared for every card, so a failing call shows empty fields rather
        // than the previous card's.
        TCardInfo info{};
        DriverCardInfo(card, &info);
        lines << QStringLiteral("card no: ") + QString::number(card)
              << QStringLiteral("card type: ") + QString::number(info.CardType)
              << QStringLiteral("card id: ") + roomText(info.Id)
              << QStringLiteral("driver: ") + roomText(info.Driver)
              << QStringLiteral("name: ") + roomText(info.Name)
              << QStringLiteral("longname: ") + roomText(info.LongName)
              << QStringLiteral("mixername: ") + roomText(info.MixerName);
    }
    return lines;
}
