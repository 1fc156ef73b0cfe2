// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/DriverInformation.h"

#include "mixer/Driver.h"

#include <QCoreApplication>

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

// A real card's names are the driver's data and stay as it gives them; the
// simulated card's are texts of the program's own, in the window's language.
template<std::size_t Room>
QString cardNameText(const char (&room)[Room], bool ours)
{
    const QString text = roomText(room);
    return ours ? QCoreApplication::translate("SimulatedCard", text.toUtf8().constData()) : text;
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
    // The labels in the window's language; the values as the driver gives them.
    const auto line = [](const char *label, const QString &value) {
        return QCoreApplication::translate("DriverInformation", label).arg(value);
    };
    QStringList lines;
    lines << line(QT_TRANSLATE_NOOP("DriverInformation", "uniaudio version: %1"), VersionText(DriverVersion()));

    const bool simulated = installedDriver().isSimulated();
    const std::int32_t cardCount = DriverCardCount();
    for (std::int32_t card = 0; card < cardCount; ++card) {
        // Cleared for every card, so a failing call shows empty fields rather
        // than the previous card's.
        TCardInfo info{};
        DriverCardInfo(card, &info);
        lines << line(QT_TRANSLATE_NOOP("DriverInformation", "card no: %1"), QString::number(card))
              << line(QT_TRANSLATE_NOOP("DriverInformation", "card type: %1"), QString::number(info.CardType))
              << line(QT_TRANSLATE_NOOP("DriverInformation", "card id: %1"), roomText(info.Id))
              << line(QT_TRANSLATE_NOOP("DriverInformation", "driver: %1"), roomText(info.Driver))
              << line(QT_TRANSLATE_NOOP("DriverInformation", "name: %1"), cardNameText(info.Name, simulated))
              << line(QT_TRANSLATE_NOOP("DriverInformation", "longname: %1"), cardNameText(info.LongName, simulated))
              << line(QT_TRANSLATE_NOOP("DriverInformation", "mixername: %1"), roomText(info.MixerName));
    }
    return lines;
}
