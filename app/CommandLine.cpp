// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/CommandLine.h"

#include "system/StderrLine.h"
#include "commands/ProfileCommands.h"
#include "app/ProgramVersion.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
// Turns the program's arguments into one of two outcomes: an exit status, when a text was printed,
// a command was run or the arguments were refused, or a card request with which the panel can
// start. The arguments pass through one parser that also knows Qt's options, then through checks
// in a fixed order: syntax, stray words, help, version, card and driver, commands. A refusal
// prints its reason and the usage on stderr and gives 2. Before a status leaves here, stdout is
// flushed, and a failure there turns the status into 1.
constexpr char Usage[] = "Usage: tarvendoquil [-h | --help] [-v | --version] [--load | --save | --restore-at-login [on | off]] "
                        "[--preset NAME] [--presets] [--delete-preset NAME] [--list-cards] [--card NAME] "
                        "[--driver alsa | simulated] [Qt options]\n";

// Written by hand, not generated from the parser's options, so an option added or changed in run()
// must be changed here and in Usage too. The raw string begins with a line break, which becomes
// the blank line between Usage and this text when --help prints one after the other.
constexpr char Help[] = R"(
Tarvendoquil, mixer panel for the Creative SB Live! 5.1: the volumes of Master,
CD, AUX and the wave outputs, their switches and links, the 3D effect, and Save
and Load of the whole panel in the user's profile.

Options:
  -h, --help     show this help and end
  -v, --version  show the version and end
  --card NAME    the ALSA card to drive, for the window and every command: an
                 index, a card id or a control device name; it wins over
                 TARVENDOQUIL_CARD and TARVENDOQUIL_DRIVER, and does not go
                 with --driver simulated
  --driver alsa|simulated
                 drive the sound card through ALSA, or the built-in simulated
                 SB Live! 5.1; it wins over TARVENDOQUIL_DRIVER
  Qt's own options, such as -platform, -display and -style, are passed on to Qt.

Without a window or a display, on the card the window would drive, but never
on the simulated card unless --driver simulated or TARVENDOQUIL_DRIVER asks:
  --load         write the saved panel onto the card, as Load does
  --save         read the card, as the window's start does, into the profile
  --preset NAME  with --load, --save or --restore-at-login on: the preset NAME
                 instead of the window's entry; 1 to 64 ASCII letters (A–Z,
                 a–z), digits, spaces, "_", "-" and "."
  --presets      list the presets' names, one per line
  --delete-preset NAME
                 remove one preset
  --list-cards   one line per ALSA card: number, id, driver, name, the
                 panel's controls it lacks and whether the panel starts on it;
                 "*" marks the card the panel drives
  --restore-at-login on|off
                 write or remove an autostart entry that runs "tarvendoquil
                 --load" (with --preset NAME) at each login, on the card that
                 this run drives ("--driver alsa --card NAME", or "--driver
                 simulated"); without on or off, say whether it is on

Keys:
  Alt+L          Load: the saved panel onto the card and into the window
  Alt+S          Save: the whole panel into the profile
  Menu           the menu with Load and Save, at the pointer, as a right click

Environment:
  TARVENDOQUIL_DRIVER  "alsa" drives the sound card through ALSA, "simulated" a
                       built-in simulated SB Live! 5.1; unset, ALSA when
                       TARVENDOQUIL_CARD is set or an SB Live! (driver EMU10K1)
                       is among the ALSA cards, otherwise the simulated card
  TARVENDOQUIL_CARD    the ALSA card to drive: an index, a card id or a control
                       device name; unset, the first SB Live!

Files:
  $XDG_CONFIG_HOME/Tarvendoquil.ini (default ~/.config/Tarvendoquil.ini)
                       the profile that Save writes and Load reads, under
                       "Values", and the presets, in the group "Presets"
  $XDG_CONFIG_HOME/autostart/tarvendoquil-restore.desktop
                       the autostart entry of --restore-at-login
  $XDG_RUNTIME_DIR/tarvendoquil/simulated-card
                       the simulated card's values, shared by every open panel

Exit status: 0 when the window is closed or the command is done; 1 when there
is no ALSA card to use (for a command also when no SB Live! is found and no
card or driver is chosen), the card fails, refuses or cannot keep a value that
--load writes, or keeps another one than the entry holds (one line for each),
cannot be read for --save, the display cannot be opened, the
entry to load is missing or not 38 bytes, the profile cannot be read, a file
cannot be written, or the output cannot be written; 2 for a bad option, preset
name or driver choice.
)";

// The options that QGuiApplication, QApplication and the X11 platform take out
// of the arguments themselves, so the panel must let them pass.
const char *const QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry", "qwindowgeometry", "title",
    "qwindowtitle", "icon", "qwindowicon", "name", "visual", "session", "style", "stylesheet", "qmljsdebugger",
};
// These take no value. A name moved to the table above would make the parser swallow the word
// after it; one moved here from there would leave its value behind as a stray argument, which
// run() refuses.
const char *const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

// Returns the status so that a caller can report and leave in one expression.
int refuse(const QString &reason)
{
    sayLine(reason.toLocal8Bit());
    std::fprintf(stderr, "%sTry \"tarvendoquil --help\" for more.\n", Usage);
    return 2;
}

// A command whose output did not arrive has not done what it was asked.
int withOutputWritten(int status)
{
    // stdout may be buffered, so a full disk or a closed reader can stay unnoticed until this
    // flush, even when each print before it seemed to succeed.
    const bool flushed = std::fflush(stdout) == 0;
    // Taken at once, because later calls may change errno; it means something only if the flush
    // failed.
    const int error = errno;
    if (flushed && !std::ferror(stdout))
        return status;
    // An earlier write that failed left no reason behind; a failed flush did.
    sayLine(flushed ? std::string("cannot write the output") : std::string("cannot write the output: ") + errorText(error));
    // Replaces the status whatever it was, so even a refusal's 2 becomes 1.
    return 1;
}

// The arguments are parsed one character per byte (Latin-1), so that a value
// comes back byte for byte: a card name is bytes, as TARVENDOQUIL_CARD gives
// it, and need not be UTF-8. What is echoed as text is decoded from them.
QString argumentText(const QString &bytes)
{
    // toLatin1() undoes the one-character-per-byte reading. In a UTF-8 locale "ü" arrives as the
    // two characters C3 and BC, becomes those two bytes again, and is decoded as one letter.
    return QString::fromLocal8Bit(bytes.toLatin1());
}

// The bytes of an option's value given at most once, or why not.
std::optional<std::string> singleValue(const QCommandLineParser &parser, const QCommandLineOption &option, QString &refusal)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return std::nullopt;
    // The count is tested first, so "--card= --card=x" is reported as repeated, not as empty.
    if (values.size() > 1)
        refusal = QStringLiteral("--%1 is given more than once").arg(option.names().constFirst());
    else if (values.constFirst().isEmpty())
        refusal = QStringLiteral("--%1 needs a value").arg(option.names().constFirst());
    // A refused value is returned as well, so the caller must look at the refusal before using it.
    return values.constFirst().toLatin1().toStdString();
}

// The result has a status when the program should end, and none when the window should open.
CommandLineOutcome run(int argc, const char *const *argv)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Plain options, so the parser does not act on them itself. With single-dash words read as
    // long options, "-h" and "-help" both match, but "-hv" is one unknown name.
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    // Takes the parser before parse() runs, since options must be known by then.
    const ProfileCommandOptions profileCommands(parser);
    const QCommandLineOption card(QStringLiteral("card"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption driver(QStringLiteral("driver"), QString(), QStringLiteral("NAME"));
    parser.addOption(card);
    parser.addOption(driver);
    // The value name makes the parser take the next word: in "-platform offscreen", "offscreen"
    // would otherwise count as an unexpected argument.
    for (const char *const name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *const name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // Every option name and every word that the commands take (a preset name,
    // "on") is ASCII, which reads the same either way.
    QStringList arguments;
    // Starts at 0 because parse() expects the program's name first and skips it.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLatin1(argv[i]));
    if (!parser.parse(arguments))
        return {refuse(argumentText(parser.errorText())), {}};
    // Drops the leading words that the commands claim. With one claimed, "on extra" leaves
    // "extra", which is refused; mid() past the end gives an empty list.
    if (const QStringList unexpected = parser.positionalArguments().mid(profileCommands.argumentsTaken(parser)); !unexpected.isEmpty())
        return {refuse(QStringLiteral("unexpected argument \"%1\"").arg(argumentText(unexpected.constFirst()))), {}};

    // Comes after the syntax checks but before the value checks: "--help --bogus" is refused,
    // while "--help --driver other" prints the help.
    if (parser.isSet(help)) {
        std::fputs(Usage, stdout);
        std::fputs(Help, stdout);
        return {0, {}};
    }
    if (parser.isSet(version)) {
        std::printf("tarvendoquil %s\n", ProgramVersion);
        return {0, {}};
    }
    // Shared by both calls below; if both options are bad, the driver's reason replaces the
    // card's.
    QString refusal;
    const std::optional<std::string> cardName = singleValue(parser, card, refusal);
    const std::optional<std::string> driverName = singleValue(parser, driver, refusal);
    // Compared byte for byte, so "ALSA" is refused. The isEmpty() test keeps an earlier reason
    // from being overwritten.
    if (refusal.isEmpty() && driverName && *driverName != "alsa" && *driverName != "simulated")
        refusal = QStringLiteral("--driver takes \"alsa\" or \"simulated\"");
    // An absent driver name compares unequal here, so --card alone passes.
    if (refusal.isEmpty() && cardName && driverName == "simulated")
        refusal = QStringLiteral("--card names an ALSA card, which --driver simulated does not drive");
    if (!refusal.isEmpty())
        return {refuse(refusal), {}};
    // The "::" is needed because the new variable already hides the function of the same name in
    // its own initializer.
    CardRequest cardRequest = ::cardRequest(driverName, cardName);
    // The card named on the command line is an ALSA card, whatever
    // TARVENDOQUIL_DRIVER says: a login entry's --card must not end on the
    // simulated card because the session asks for it.
    if (cardName && !driverName)
        cardRequest.driver = {};

    const ProfileCommandOptions::Request request = profileCommands.request(parser);
    if (!request.refusal.isEmpty())
        return {refuse(request.refusal), {}};
    // The request stays empty beside a status, as no panel will start to use it.
    if (request.command)
        return {runProfileCommand(*request.command, cardRequest), {}};
    return {std::nullopt, cardRequest};
}
}

CommandLineOutcome handleCommandLine(int argc, const char *const *argv)
{
    CommandLineOutcome outcome = run(argc, argv);
    // Tests whether a status is present, not its value, so 0 is checked too. Without one, stdout
    // is left alone and the start goes on.
    if (outcome.status)
        outcome.status = withOutputWritten(*outcome.status);
    return outcome;
}
