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

QByteArray autostartEntryText(const std::optional<QString> &preset)
{
    QByteArray command = QByteArray(Program) + " --load";
    // Quoted whole, as the Desktop Entry rules allow for any argument; a preset
    // name holds none of the characters that would need a backslash inside.
    if (preset)
        command += " --preset \"" + preset->toUtf8() + '"';
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tarvendoquil\n"
           "Comment=Puts the mixer settings saved in the profile back onto the sound card at login\n"
           "Exec=" + command + "\n"
           "TryExec=" + QByteArray(Program) + "\n"
           "Icon=" + QByteArray(DesktopId) + "\n"
           "Terminal=false\n"
           "StartupNotify=false\n"
           "NoDisplay=true\n";
}

bool writeAutostartEntry(const std::optional<QString> &preset)
{
    // Whatever lies in the folder runs at login: it must be the user's own, and
    // no one else may put or replace a file there.
    if (const FileRefusal problem = ourFolder(XdgFolder::Autostart, FolderUse::Write).problem; !problem.isEmpty()) {
        reportFailure(QStringLiteral("write"), problem);
        return false;
    }
    const QByteArray text = autostartEntryText(preset);
    const FileRefusal problem = replaceUserFile(autostartEntryPath(), EntryLimitKiB, Durability::Flushed,
                                                [&text](const QByteArray &) { return std::optional(text); });
    if (!problem.isEmpty()) {
        reportFailure(QStringLiteral("write"), problem);
        return false;
    }
    return true;
}

bool removeAutostartEntry()
{
    if (const FileRefusal problem = removeUserFile(autostartEntryPath()); !problem.isEmpty()) {
        reportFailure(QStringLiteral("remove"), problem);
        return false;
    }
    return true;
}

AutostartState readAutostartEntry()
{
    const UserFileRead read = readUserFile(autostartEntryPath(), EntryLimitKiB);
    if (!read.problem.isEmpty()) {
        reportFailure(QStringLiteral("read"), read.problem);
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
    if (arguments->size() == 2) {
        state.loadsTheProfile = true;
    } else if (arguments->size() == 4 && arguments->at(2) == "--preset") {
        state.loadsTheProfile = true;
        state.preset = arguments->at(3);
    }
    return state;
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
