// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/AutostartEntry.h"

#include "commands/DesktopId.h"
#include "system/StderrLine.h"
#include "system/UserFiles.h"
#include "system/XdgFolders.h"

#include <QByteArrayList>
#include <QStringList>

#include <algorithm>

namespace
{
constexpr char Program[] = "tarvendoquil";
// The command line's characters that need quoting; a preset name has only the space of them.
constexpr QLatin1StringView Reserved{" \t\n\"'\\><~|&;$*?#()`"};

// An entry is a few hundred bytes; a larger file is not ours.
constexpr int EntryLimitKiB = 64;

void reportFailure(const QString &doing, const QString &reason)
{
    sayLine(QStringLiteral("cannot %1 the autostart entry \"%2\": %3").arg(doing, autostartEntryPath(), reason).toLocal8Bit());
}

// The value of key in the [Desktop Entry] group, as written in the file.
std::optional<QByteArray> desktopEntryValue(const QByteArray &text, const QByteArray &key)
{
    bool inMainGroup = false;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && !line.startsWith('#'))
            if (const qsizetype equals = line.indexOf('='); equals > 0 && line.left(equals).trimmed() == key)
                return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// One argument of the Exec key's command line: bare when it holds only
// characters that need no quoting, else in double quotes with a backslash
// before each ", `, $ and backslash; a % is doubled either way.
QByteArray execArgument(const QByteArray &argument)
{
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || QByteArrayView("_.:,/+=@-").contains(c);
    };
    QByteArray text = argument;
    text.replace('%', "%%");
    if (!argument.isEmpty() && std::all_of(argument.begin(), argument.end(), plain))
        return text;
    QByteArray quoted = "\"";
    for (const char c : std::as_const(text)) {
        if (QByteArrayView("\"`$\\").contains(c))
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The text as a string value of a desktop entry, which holds ASCII only: a
// backslash written \\, and the white space that may not stand raw as \n, \t,
// \r. Nothing when it holds another control character or a byte beyond ASCII,
// which a string value may not hold at all.
std::optional<QByteArray> escapedStringValue(const QByteArray &text)
{
    QByteArray value;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\t')
            value += "\\t";
        else if (c == '\r')
            value += "\\r";
        else if (byte < 0x20 || byte >= 0x7f)
            return std::nullopt;
        else
            value += c;
    }
    return value;
}

// A string value's escapes: \s, \n, \t, \r and \\.
std::optional<QByteArray> unescapedValue(const QByteArray &value)
{
    QByteArray text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        const char escaped[] = {'s', ' ', 'n', '\n', 't', '\t', 'r', '\r', '\\', '\\'};
        const char *const found = std::find(escaped, escaped + sizeof escaped, value[i]);
        if (found == escaped + sizeof escaped || (found - escaped) % 2 != 0)
            return std::nullopt;
        text += found[1];
    }
    return text;
}
}

QString autostartEntryPath()
{
    return ourFolder(XdgFolder::Autostart).path + QLatin1StringView("/tarvendoquil-restore.desktop");
}

std::optional<QByteArray> autostartEntryText(const QByteArrayList &cardArguments, const std::optional<QString> &preset)
{
    QByteArray command = QByteArray(Program) + " --load";
    for (const QByteArray &argument : cardArguments)
        command += ' ' + execArgument(argument);
    // Quoted whole, as the Desktop Entry rules allow for any argument; a preset
    // name holds none of the characters that would need a backslash inside.
    if (preset)
        command += " --preset \"" + preset->toLatin1() + '"';
    const std::optional<QByteArray> exec = escapedStringValue(command);
    if (!exec)
        return std::nullopt;
    // Shown, by the name of what it does, in the desktop's list of what starts
    // at login, where the user turns it off.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Restore Mixer Settings (Tarvendoquil)\n"
           "Name[de]=Einstellungen des Lautstärkereglers wiederherstellen (Tarvendoquil)\n"
           "Name[fr]=Restaurer les réglages de la table de mixage (Tarvendoquil)\n"
           "Comment=Puts the mixer settings saved in the profile back onto the sound card at login\n"
           "Comment[de]=Stellt bei der Anmeldung die im Benutzerprofil gespeicherten Einstellungen des Lautstärkereglers auf der "
           "Soundkarte wieder her\n"
           "Comment[fr]=À l’ouverture de session, remet sur la carte son les réglages de la table de mixage enregistrés dans le "
           "profil utilisateur\n"
           "Exec=" + *exec + "\n"
           "TryExec=" + QByteArray(Program) + "\n"
           "Icon=" + QByteArray(DesktopId) + "\n"
           "Terminal=false\n"
           "StartupNotify=false\n";
}

bool writeAutostartEntry(const QByteArrayList &cardArguments, const std::optional<QString> &preset)
{
    // Written otherwise, the entry would fail at every login, where no one sees why.
    const std::optional<QByteArray> text = autostartEntryText(cardArguments, preset);
    if (!text) {
        reportFailure(QStringLiteral("write"),
                      QStringLiteral("the card's name holds a control character or a byte beyond ASCII, which the entry's command line "
                                     "cannot hold"));
        return false;
    }
    // Whatever lies in the folder runs at login: it must be the user's own, and
    // no one else may put or replace a file there.
    if (const FileRefusal problem = ourFolder(XdgFolder::Autostart, FolderUse::Write).problem; !problem.isEmpty()) {
        reportFailure(QStringLiteral("write"), problem.english());
        return false;
    }
    const FileRefusal problem = replaceUserFile(autostartEntryPath(), EntryLimitKiB, Durability::Flushed,
                                                [&text](const QByteArray &) { return text; });
    if (!problem.isEmpty()) {
        reportFailure(QStringLiteral("write"), problem.english());
        return false;
    }
    return true;
}

bool removeAutostartEntry()
{
    if (const FileRefusal problem = removeUserFile(autostartEntryPath(), EntryLimitKiB); !problem.isEmpty()) {
        reportFailure(QStringLiteral("remove"), problem.english());
        return false;
    }
    return true;
}

AutostartState readAutostartEntry()
{
    const UserFileRead read = readUserFile(autostartEntryPath(), EntryLimitKiB);
    if (!read.problem.isEmpty()) {
        reportFailure(QStringLiteral("read"), read.problem.english());
        AutostartState refused;
        refused.refused = true;
        return refused;
    }
    const QByteArray &text = read.content;
    AutostartState state;
    const std::optional<QByteArray> hidden = desktopEntryValue(text, "Hidden");
    const std::optional<QByteArray> exec = desktopEntryValue(text, "Exec");
    state.on = exec.has_value() && hidden.value_or("false") != "true";
    if (!exec)
        return state;
    state.command = QString::fromUtf8(*exec);
    const std::optional<QStringList> arguments = execArguments(*exec);
    if (!arguments || arguments->size() < 2 || arguments->at(0) != QLatin1StringView(Program) || arguments->at(1) != "--load")
        return state;
    // Then options with their values, each at most once.
    AutostartState loads = state;
    for (qsizetype i = 2; i < arguments->size(); i += 2) {
        if (i + 1 == arguments->size())
            return state;
        const QString &option = arguments->at(i);
        const QString &value = arguments->at(i + 1);
        std::optional<QString> *const slot = option == "--preset" ? &loads.preset
            : option == "--card"                                  ? &loads.card
            : option == "--driver" && (value == "alsa" || value == "simulated") ? &loads.driver
                                                                                : nullptr;
        if (!slot || slot->has_value())
            return state;
        *slot = value;
    }
    loads.loadsTheProfile = true;
    return loads;
}

std::optional<QStringList> execArguments(const QByteArray &value)
{
    const std::optional<QByteArray> unescaped = unescapedValue(value);
    if (!unescaped)
        return std::nullopt;
    const QString command = QString::fromUtf8(*unescaped);
    QStringList arguments;
    for (qsizetype i = 0; i < command.size();) {
        if (command[i] == u' ') {
            ++i;
            continue;
        }
        QString argument;
        if (command[i] == u'"') {
            // Inside quotes a backslash escapes ", `, $ and \ only.
            for (++i;; ++i) {
                if (i == command.size())
                    return std::nullopt;
                if (command[i] == u'"')
                    break;
                if (command[i] == u'\\') {
                    if (++i == command.size() || !QLatin1StringView("\"`$\\").contains(command[i]))
                        return std::nullopt;
                }
                argument += command[i];
            }
            ++i;
            if (i < command.size() && command[i] != u' ')
                return std::nullopt;
        } else {
            for (; i < command.size() && command[i] != u' '; ++i) {
                if (Reserved.contains(command[i]))
                    return std::nullopt;
                argument += command[i];
            }
        }
        arguments.append(argument.replace(QLatin1StringView("%%"), QLatin1StringView("%")));
    }
    return arguments;
}
