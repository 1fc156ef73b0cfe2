// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/CardRequest.h"

#include <QCommandLineOption>
#include <QString>

#include <optional>

class QCommandLineParser;

// What a run of the program does instead of opening the window: the profile
// onto the card or the card into the profile, the presets, the cards, the
// autostart entry. None of it needs a display.
struct ProfileCommand {
    enum class Action { Load, Save, ListPresets, DeletePreset, ListCards, RestoreAtLogin };
    Action action;
    std::optional<QString> preset; // --preset NAME, or the preset to delete
    std::optional<bool> restoreOn; // --restore-at-login on or off; none: say whether it is on
};

// The options that ask for one, beside the window's own.
class ProfileCommandOptions
{
public:
    // Adds them to the parser.
    explicit ProfileCommandOptions(QCommandLineParser &parser);

    // How many of the parsed positional arguments are theirs: the "on" or
    // "off" after --restore-at-login.
    qsizetype argumentsTaken(const QCommandLineParser &parser) const;

    struct Request {
        std::optional<ProfileCommand> command; // none: the window starts
        QString refusal;                       // not empty: the usage line and status 2
    };
    Request request(const QCommandLineParser &parser) const;

private:
    const QCommandLineOption m_load;
    const QCommandLineOption m_save;
    const QCommandLineOption m_preset;
    const QCommandLineOption m_presets;
    const QCommandLineOption m_deletePreset;
    const QCommandLineOption m_listCards;
    const QCommandLineOption m_restoreAtLogin;
};

// Runs it on the card that the request chooses, as the window would, but never
// on the simulated card unless it is asked for, and on the user's profile;
// gives the program's exit status.
int runProfileCommand(const ProfileCommand &command, const CardRequest &request);
