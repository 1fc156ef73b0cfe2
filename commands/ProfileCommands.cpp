// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/ProfileCommands.h"

#include "mixer/DriverSelection.h"
#include "system/StderrLine.h"
#include "store/ProfileStore.h"
#include "mixer/Driver.h"
#include "commands/AutostartEntry.h"
#include "commands/CardProfile.h"
#include "commands/ProfileEntry.h"

#include <QByteArrayList>
#include <QCommandLineParser>

#include <cstdio>

namespace
{
using Action = ProfileCommand::Action;

constexpr int Failed = 1;
constexpr QLatin1StringView On{"on"};
constexpr QLatin1StringView Off{"off"};
constexpr QLatin1StringView PresetWithoutUse{"--preset goes with --load, --save or --restore-at-login on"};

void printLine(const QString &line)
{
    const QByteArray text = line.toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
}

// The arguments that name the card in use for a later run, with its driver,
// so that no environment of that run can choose otherwise: the name the user
// gave, or else the ALSA card's id, which stays from boot to boot while card
// numbers change; or the simulated card.
// The card's name is bytes, as the command line and TARVENDOQUIL_CARD give it.
QByteArrayList cardArguments(const CardRequest &request, const DriverChoice &choice)
{
    if (choice.driver->isSimulated())
        return {"--driver", "simulated"};
    const std::string &card = request.card.isGiven() ? request.card.value : choice.alsaCardId;
    return {"--driver", "alsa", "--card", QByteArray::fromStdString(card)};
}

// The card the request chooses for a command, made the process's driver; or the
// status to end with. cardNamed, if given, gets the arguments that name it.
std::optional<int> installCard(const CardRequest &request, QByteArrayList *cardNamed = nullptr)
{
    DriverChoice choice = createDriver(request, DriverUse::Command);
    if (!choice.driver)
        return choice.exitStatus;
    if (cardNamed)
        *cardNamed = cardArguments(request, choice);
    installDriver(std::move(choice.driver));
    return std::nullopt;
}

int listPresets()
{
    // A profile that cannot be read is no list of no presets.
    const std::optional<QStringList> names = ReadProfileKeys(ProfileApplication, PresetsGroup);
    if (!names)
        return Failed;
    // Only names that a command line could give: a key of another writer could break a line.
    for (const QString &name : *names)
        if (isPresetName(name))
            printLine(name);
    return 0;
}

int deletePreset(const QString &name)
{
    const std::optional<QStringList> names = ReadProfileKeys(ProfileApplication, PresetsGroup);
    if (!names)
        return Failed;
    if (!names->contains(name)) {
        sayLine(QStringLiteral("the profile has no preset \"%1\"").arg(name).toLocal8Bit());
        return Failed;
    }
    return RemoveProfileData(ProfileApplication, profileEntry(name).key) ? 0 : Failed;
}

int listAllCards(const CardRequest &request)
{
    const CardListing listing = listCards(request);
    for (const std::string &line : listing.lines)
        printLine(QString::fromStdString(line));
    return listing.exitStatus;
}

// Where the entry loads the profile: "onto the card "Live"", or nothing when it
// names no card.
QString cardOfEntry(const AutostartState &state)
{
    if (state.card)
        return QStringLiteral(" onto the card \"%1\"").arg(*state.card);
    if (state.driver == QLatin1StringView("simulated"))
        return QStringLiteral(" onto the simulated card");
    return {};
}

// What the entry does, as one line: whatever it holds, its control characters
// are written escaped, as on stderr.
// False when the profile could not be read to tell whether it holds the entry
// to load, which the store's line has said.
bool sayAutostartState(const AutostartState &state)
{
    QString line;
    bool profileRead = true;
    if (!state.on) {
        line = QStringLiteral("off");
    } else if (const ProfileEntry entry = profileEntry(state.preset); state.loadsTheProfile) {
        const StoredRecord stored = storedRecord(entry);
        profileRead = !stored.unreadable;
        line = QStringLiteral("on: at login, tarvendoquil --load loads the %1%2%3")
                   .arg(entry.description, cardOfEntry(state),
                        stored.record || stored.unreadable ? QString() : QStringLiteral(", which the profile does not hold"));
    } else {
        line = QStringLiteral("on: at login, the desktop runs %1").arg(state.command);
    }
    printLine(QString::fromStdString(escapedForLine(line.toStdString())));
    return profileRead;
}

int restoreAtLogin(const std::optional<bool> on, const std::optional<QString> &preset, const CardRequest &request)
{
    if (!on) {
        const AutostartState state = readAutostartEntry();
        if (state.refused)
            return Failed;
        return sayAutostartState(state) ? 0 : Failed;
    }
    if (!*on)
        return removeAutostartEntry() ? 0 : Failed;
    // An entry that would fail at every login, where no one sees its line, is not written.
    const ProfileEntry entry = profileEntry(preset);
    if (const StoredRecord stored = storedRecord(entry); !stored.record) {
        if (!stored.unreadable)
            sayLine(QStringLiteral("nothing to restore at login: the profile has no 38-byte %1").arg(entry.description).toLocal8Bit());
        return Failed;
    }
    // The entry names the card that this run would drive, so that the login
    // restores that card, whatever the environment is then.
    QByteArrayList card;
    if (const std::optional<int> status = installCard(request, &card))
        return *status;
    return writeAutostartEntry(card, preset) ? 0 : Failed;
}

// The one value of an option given at most once, or why not.
std::optional<QString> singleValue(const QCommandLineParser &parser, const QCommandLineOption &option, QString &refusal)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        refusal = QStringLiteral("--%1 is given more than once").arg(option.names().constFirst());
    else if (!isPresetName(values.constFirst()))
        refusal = QStringLiteral("a preset name is 1 to %1 ASCII letters (A–Z, a–z), digits, spaces, \"_\", \"-\" or \".\"").arg(MaxPresetNameLength);
    return values.constFirst();
}
}

ProfileCommandOptions::ProfileCommandOptions(QCommandLineParser &parser)
    : m_load(QStringLiteral("load"))
    , m_save(QStringLiteral("save"))
    , m_preset(QStringLiteral("preset"), QString(), QStringLiteral("NAME"))
    , m_presets(QStringLiteral("presets"))
    , m_deletePreset(QStringLiteral("delete-preset"), QString(), QStringLiteral("NAME"))
    , m_listCards(QStringLiteral("list-cards"))
    , m_restoreAtLogin(QStringLiteral("restore-at-login"))
{
    for (const QCommandLineOption *const option : {&m_load, &m_save, &m_preset, &m_presets, &m_deletePreset, &m_listCards, &m_restoreAtLogin})
        parser.addOption(*option);
}

qsizetype ProfileCommandOptions::argumentsTaken(const QCommandLineParser &parser) const
{
    return parser.isSet(m_restoreAtLogin) && !parser.positionalArguments().isEmpty() ? 1 : 0;
}

ProfileCommandOptions::Request ProfileCommandOptions::request(const QCommandLineParser &parser) const
{
    const std::pair<const QCommandLineOption *, Action> actions[] = {
        {&m_load, Action::Load},           {&m_save, Action::Save},           {&m_presets, Action::ListPresets},
        {&m_deletePreset, Action::DeletePreset}, {&m_listCards, Action::ListCards}, {&m_restoreAtLogin, Action::RestoreAtLogin},
    };
    std::optional<Action> action;
    for (const auto &[option, asked] : actions) {
        if (!parser.isSet(*option))
            continue;
        if (action)
            return {std::nullopt, QStringLiteral("--load, --save, --presets, --delete-preset, --list-cards and --restore-at-login go one at a time")};
        action = asked;
    }

    QString refusal;
    const std::optional<QString> preset = singleValue(parser, m_preset, refusal);
    const std::optional<QString> deleted = singleValue(parser, m_deletePreset, refusal);
    if (!refusal.isEmpty())
        return {std::nullopt, refusal};
    if (!action) {
        if (preset)
            return {std::nullopt, PresetWithoutUse};
        return {};
    }

    ProfileCommand command{*action, *action == Action::DeletePreset ? deleted : preset, std::nullopt};
    if (*action == Action::RestoreAtLogin && !parser.positionalArguments().isEmpty()) {
        const QString &value = parser.positionalArguments().constFirst();
        if (value != On && value != Off)
            return {std::nullopt, QStringLiteral("--restore-at-login takes \"on\" or \"off\", or nothing to say which it is")};
        command.restoreOn = value == On;
    }
    const bool takesPreset = *action == Action::Load || *action == Action::Save
        || (*action == Action::RestoreAtLogin && command.restoreOn.value_or(false));
    if (preset && !takesPreset)
        return {std::nullopt, PresetWithoutUse};
    return {command, {}};
}

int runProfileCommand(const ProfileCommand &command, const CardRequest &request)
{
    const CardOpening openCard = [&request] { return installCard(request); };
    switch (command.action) {
    case Action::Load:
        return loadProfileOntoCard(profileEntry(command.preset), openCard);
    case Action::Save:
        return saveCardToProfile(profileEntry(command.preset), openCard);
    case Action::ListPresets:
        return listPresets();
    case Action::DeletePreset:
        return deletePreset(*command.preset);
    case Action::ListCards:
        return listAllCards(request);
    case Action::RestoreAtLogin:
        return restoreAtLogin(command.restoreOn, command.preset, request);
    }
    return Failed;
}
