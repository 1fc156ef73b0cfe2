// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/AutostartEntry.h"
#include "commands/DesktopId.h"
#include "commands/ProfileEntry.h"
#include "store/ProfileStore.h"
#include "tests/commands/CommandRuns.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/FileTree.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// --restore-at-login: the autostart entry written, checked with
// desktop-file-validate, read back and removed; how its command line is read;
// where it is refused: what stands at its place, the folders, a full disk.
class AutostartEntryTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // Qt Test finds this slot by its name and calls it before each test function, once more for
    // every data row, so no row sees the files of the row before.
    void init();

    // A slot named like a test with _data at its end is not a test of its own: Qt Test calls it
    // first and then runs the test once for each row it adds.
    void writtenValidatedReadBackAndRemoved_data();
    void writtenValidatedReadBackAndRemoved();
    void onAgainReplacesTheEntryWhole();
    void queryOverAnUnreadableProfile();
    void whatTheUserChangedIsSaid_data();
    void whatTheUserChangedIsSaid();
    void notWrittenIntoAFolderOpenToOthers();
    void cardNamesAreQuotedForTheCommandLine_data();
    void cardNamesAreQuotedForTheCommandLine();
    void notWrittenIntoAConfigFolderOpenToOthers();
    void plantedEntryNeitherHangsNorEscapes_data();
    void plantedEntryNeitherHangsNorEscapes();
    void fullFileSystemKeepsTheEntry();
    void relativeConfigHomeTouchesNothingUnderTheWorkingFolder_data();
    void relativeConfigHomeTouchesNothingUnderTheWorkingFolder();
    void execArguments_data();
    void execArguments();
};

namespace
{
// The variable is read again at each call, and an unset one would give a path straight under the
// root folder, so the isolated environment has to be in place first.
QString entryFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/tarvendoquil-restore.desktop");
}

// A file that cannot be opened reads as empty, the same as an empty file. Where absence matters,
// the tests ask QFile::exists instead.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folders on the way and replaces what the file held. A failed check in here records the
// failure but returns from this helper only, so the calling test goes on.
void writeFile(const QString &fileName, const QByteArray &text)
{
    QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes may still be in QFile's buffer at this point; they reach the file when the object
    // is closed at the end of the function, before a command is started.
    QCOMPARE(file.write(text), text.size());
}

// Empty lines are dropped, so the first element is the first line with text in it, and a line end
// at the end of the text adds no empty element.
QByteArrayList lines(const QByteArray &text)
{
    QByteArrayList split = text.split('\n');
    split.removeAll(QByteArray());
    return split;
}

// The order of the checks serves the report: a run that did not finish has no exit code worth
// comparing, and an unexpected stderr line says more than a wrong status. A success has to leave
// stderr empty. Failures end this helper only, not its caller.
void expectDone(const ProgramRun &run, const QByteArray &out = {})
{
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
}

// Puts a record into the profile under the key of the window's entry (no preset) or of the named
// preset. Two calls with different presets leave both entries in place, which the tests with
// Speakers rely on.
void storeEntry(const std::optional<QString> &preset)
{
    const QByteArray record = unusualRecord();
    QVERIFY(WriteProfileData(ProfileApplication, profileEntry(preset).key, record.constData(), qint32(record.size())));
}
}

// Clears what an earlier row may have left, on failure as well: a FIFO in place of the entry or of
// the profile, a link, or a folder with its mode opened to others. QFile::remove takes a link
// itself and leaves its target. Taking away the whole autostart folder also drops its mode, so the
// next run starts with none.
void AutostartEntryTest::init()
{
    QFile::remove(entryFile());
    QFile::remove(testProfileFile());
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart")).removeRecursively();
}

void AutostartEntryTest::writtenValidatedReadBackAndRemoved_data()
{
    QTest::addColumn<std::optional<QString>>("preset");
    QTest::addColumn<QByteArray>("exec");
    // The whole line the query prints, with its line end, since expectDone compares stdout byte
    // for byte.
    QTest::addColumn<QByteArray>("said");

    // The runs ask for the simulated card, which the entry names.
    QTest::newRow("the window's entry") << std::optional<QString>() << QByteArray("Exec=tarvendoquil --load --driver simulated")
                                        << QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\" onto the simulated card\n");
    QTest::newRow("a preset") << std::optional<QString>("Speakers")
                              << QByteArray("Exec=tarvendoquil --load --driver simulated --preset \"Speakers\"")
                              << QByteArray("on: at login, tarvendoquil --load loads the preset \"Speakers\" onto the simulated card\n");
    // The two spaces in front and the one behind belong to the name and must come through the
    // quoting, the reading back and the message unchanged.
    QTest::newRow("a preset with spaces, quoted")
        << std::optional<QString>("  Head phones ") << QByteArray("Exec=tarvendoquil --load --driver simulated --preset \"  Head phones \"")
        << QByteArray("on: at login, tarvendoquil --load loads the preset \"  Head phones \" onto the simulated card\n");
    const QString longest = QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ_-.").left(64);
    QTest::newRow("64 characters of every kind")
        << std::optional<QString>(longest) << "Exec=tarvendoquil --load --driver simulated --preset \"" + longest.toLatin1() + '"'
        << "on: at login, tarvendoquil --load loads the preset \"" + longest.toLatin1() + "\" onto the simulated card\n";
}

// One whole life of an entry: off, on, queried, off, queried again, and off a second time with
// nothing there. Each step depends on the one before it.
void AutostartEntryTest::writtenValidatedReadBackAndRemoved()
{
    QFETCH(std::optional<QString>, preset);
    QFETCH(QByteArray, exec);
    QFETCH(QByteArray, said);
    // The record is stored first because the answer expected below has no remark that the profile
    // lacks the entry.
    storeEntry(preset);
    QStringList on{"--restore-at-login", "on"};
    if (preset)
        on << "--preset" << *preset;

    // init() has just taken the entry away, so this also shows that a missing entry is an answer
    // and not an error.
    expectDone(runCommand({"--restore-at-login"}), "off\n");
    expectDone(runCommand(on));

    const QByteArray text = contents(entryFile());
    const ProgramRun validator = runProgram(QStringLiteral("desktop-file-validate"), {entryFile()});
    // Exit code 0 is not enough here: anything the validator prints on stdout fails the row too.
    QVERIFY2(validator.finished && validator.exitCode == 0 && validator.out.isEmpty(), (validator.out + validator.err).constData());
    const QByteArrayList written = lines(text);
    // value() gives an empty array for an empty list where an index would be out of range, so an
    // entry that was not written fails the comparison instead of stopping the program.
    QCOMPARE(written.value(0), "[Desktop Entry]");
    for (const QByteArray &line : {QByteArray("Type=Application"), QByteArray("Name=Restore Mixer Settings (Tarvendoquil)"),
                                   QByteArray("Icon=") + DesktopId, QByteArray("TryExec=tarvendoquil"), exec})
        QVERIFY2(written.contains(line), text.constData());
    // Named and described in the window's languages, and listed where the desktop shows what starts at login.
    for (const QByteArray key : {"Name[de]=", "Name[fr]=", "Comment[de]=", "Comment[fr]="})
        QVERIFY2(std::any_of(written.begin(), written.end(), [key](const QByteArray &line) { return line.startsWith(key); }), key.constData());
    // The search goes over the whole text, translated lines included, so neither word may appear
    // anywhere in it.
    QVERIFY2(!text.contains("NoDisplay") && !text.contains("Hidden"), text.constData());
    QStringList arguments{"tarvendoquil", "--load", "--driver", "simulated"};
    if (preset)
        arguments << "--preset" << *preset;
    // mid(5) cuts off "Exec=", which is five characters. The leading :: is needed because inside
    // this class the plain name means the test slot execArguments().
    QCOMPARE(::execArguments(exec.mid(5)), std::optional<QStringList>(arguments));
    expectDone(runCommand({"--restore-at-login"}), said);

    expectDone(runCommand({"--restore-at-login", "off"}));
    // Off takes the file away; it does not leave an entry marked Hidden behind.
    QVERIFY(!QFile::exists(entryFile()));
    expectDone(runCommand({"--restore-at-login"}), "off\n");
    expectDone(runCommand({"--restore-at-login", "off"})); // already off
}

// The query still says what the entry runs, but not that the profile lacks
// the entry when it could not read the profile to know: the store's line says
// why, and the status says that the answer is not whole.
void AutostartEntryTest::queryOverAnUnreadableProfile()
{
    storeEntry(std::nullopt);
    expectDone(runCommand({"--restore-at-login", "on"}));
    // The swap comes only after the entry is written, since a profile that cannot be read is meant
    // to meet the query alone.
    QVERIFY(QFile::remove(testProfileFile()));
    // A plain open of a FIFO for reading waits until someone opens it for writing, and nobody does
    // here. A query that opened the profile that way would run into the 5000 ms limit below.
    QCOMPARE(::mkfifo(QFile::encodeName(testProfileFile()).constData(), 0600), 0);

    const ProgramRun run = runProgram(programPath(), {"--restore-at-login"}, withoutDisplay(), 5000);

    QVERIFY2(run.finished, "the query hung");
    // Status 1 goes together with a full answer on stdout: the run failed to read the profile, not
    // to read the entry.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\" onto the simulated card\n"));
    // Counting the line ends holds the complaint to a single line, and that line must name the
    // profile file.
    QVERIFY2(run.err.startsWith("tarvendoquil: ") && run.err.count('\n') == 1 && run.err.contains(QFile::encodeName(testProfileFile())),
             run.err.constData());
}

// First an entry with a preset, then one without: the second text is shorter, so a rewrite in
// place that kept the tail, or a merge of the two, would show in the comparison.
void AutostartEntryTest::onAgainReplacesTheEntryWhole()
{
    storeEntry(std::nullopt);
    storeEntry(QStringLiteral("Speakers"));
    expectDone(runCommand({"--restore-at-login", "on", "--preset", "Speakers"}));
    expectDone(runCommand({"--restore-at-login", "on"}));
    QCOMPARE(contents(entryFile()), autostartEntryText({"--driver", "simulated"}, std::nullopt));
    QVERIFY(!contents(entryFile()).contains("--preset"));
    // QDir::Hidden makes the listing include names that begin with a dot, so a temporary file left
    // by the replacement would be found too.
    QCOMPARE(QDir(QFileInfo(entryFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"tarvendoquil-restore.desktop"});
}

// No row stores a profile entry and init() removes the profile, so each command that is read as
// the program's own load is answered with "which the profile does not hold". A command that is not
// is shown as it stands, without that remark.
void AutostartEntryTest::whatTheUserChangedIsSaid_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("hidden, as a desktop turns an entry off")
        << QByteArray("[Desktop Entry]\nType=Application\nName=T\nExec=tarvendoquil --load\nHidden=true\n") << QByteArray("off\n");
    QTest::newRow("another command") << QByteArray("[Desktop Entry]\nType=Application\nName=T\nExec=alsactl restore\n")
                                     << QByteArray("on: at login, the desktop runs alsactl restore\n");
    // Three readings in one row: spaces around the equals sign do not count, \s in the value
    // becomes a space, giving "Head phones", and the Exec line of the second group is left out of
    // account.
    QTest::newRow("a preset escaped otherwise")
        << QByteArray("[Desktop Entry]\nName=T\nExec = tarvendoquil --load --preset \"Head\\sphones\"\n[Desktop Action x]\nExec=other\n")
        << QByteArray("on: at login, tarvendoquil --load loads the preset \"Head phones\", which the profile does not hold\n");
    // Without an Exec line nothing would be started, so the answer is the same as for no entry at
    // all.
    QTest::newRow("no command") << QByteArray("[Desktop Entry]\nType=Application\nName=T\n") << QByteArray("off\n");
    QTest::newRow("an entry of before, which names no card")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load\n")
        << QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\", which the profile does not hold\n");
    QTest::newRow("a card in any order")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load --preset \"Speakers\" --card \"hw:1\"\n")
        << QByteArray("on: at login, tarvendoquil --load loads the preset \"Speakers\" onto the card \"hw:1\", which the profile does not "
                      "hold\n");
    // Driver and card are both in the command, but the answer names only the card.
    QTest::newRow("the card with its driver, as written")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load --driver alsa --card Live\n")
        << QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\" onto the card \"Live\", which the profile does not "
                      "hold\n");
    // The command begins like the program's own, but with --card given twice there is no single
    // card to name, so the line is shown as any other command would be.
    QTest::newRow("an option twice is not ours")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load --card a --card b\n")
        << QByteArray("on: at login, the desktop runs tarvendoquil --load --card a --card b\n");
    // Written to the terminal as stderr lines are: no byte of it can drive the terminal.
    QTest::newRow("control characters, escaped")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil \x1b]0;owned\x07 \xc2\x9b" "2J\\n\n")
        << QByteArray("on: at login, the desktop runs tarvendoquil \\x1b]0;owned\\x07 \\u009b2J\\\\n\n");
    // The file holds a backslash and an n. Reading the value turns them into a real line end, and
    // likewise \t into a tab; printing turns both back into escapes, so the answer stays on one
    // line.
    QTest::newRow("a card with control characters, escaped")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load --card \"a\\nb\\tc\"\n")
        << QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\" onto the card \"a\\nb\\tc\", which the profile does not "
                      "hold\n");
}

void AutostartEntryTest::whatTheUserChangedIsSaid()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, said);
    writeFile(entryFile(), entry);
    expectDone(runCommand({"--restore-at-login"}), said);
}

void AutostartEntryTest::notWrittenIntoAFolderOpenToOthers()
{
    storeEntry(std::nullopt);
    const QString folder = QFileInfo(entryFile()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    // Qt's permission digits are hexadecimal: 7 each for owner, user, group and others, which
    // gives mode 0777. It is set after mkpath because the umask narrows the mode of a new folder
    // but not an explicit change.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));

    const ProgramRun run = runCommand({"--restore-at-login", "on"});

    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "tarvendoquil: cannot write the autostart entry \"" + QFile::encodeName(entryFile())
                 + "\": its folder is open to other users (mode 0777)\n");
    // The refusal has to come before anything is created, not after a file has been put there.
    QVERIFY(!QFile::exists(entryFile()));
}

void AutostartEntryTest::cardNamesAreQuotedForTheCommandLine_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QByteArray>("exec"); // none: the entry cannot hold the name
    // Names made of plain characters stay without quotes, and a colon, as in the next row, does
    // not call for them either.
    QTest::newRow("an id") << QByteArray("Live") << QByteArray("Exec=tarvendoquil --load --card Live");
    QTest::newRow("a device") << QByteArray("hw:1") << QByteArray("Exec=tarvendoquil --load --card hw:1");
    QTest::newRow("a space") << QByteArray("my card") << QByteArray("Exec=tarvendoquil --load --card \"my card\"");
    QTest::newRow("what the shell and the desktop take")
        << QByteArray(R"(a"b`c$d\e 100%)") << QByteArray(R"(Exec=tarvendoquil --load --card "a\\"b\\`c\\$d\\\\e 100%%")");
    // These two have escapes at the level of the value, so a single backslash is written, not the
    // doubled one of the row above.
    QTest::newRow("a line end and a tab") << QByteArray("a\nb\tc") << QByteArray(R"(Exec=tarvendoquil --load --card "a\nb\tc")");
    QTest::newRow("another control character") << QByteArray("a\x1b") << QByteArray();
    QTest::newRow("DEL") << QByteArray("a\x7f") << QByteArray();
    // The Exec key is a string value, which holds ASCII only.
    QTest::newRow("a letter beyond ASCII, in UTF-8") << QByteArray("K\xc3\xbc" "che") << QByteArray();
    // The literal is split because a hexadecimal escape takes every hexadecimal digit that
    // follows: unsplit, the c of "che" would become part of \xfc.
    QTest::newRow("a byte that is no UTF-8") << QByteArray("K\xfc" "che") << QByteArray();
}

// Whatever the name, the desktop's reading of the entry gives it back as given.
void AutostartEntryTest::cardNamesAreQuotedForTheCommandLine()
{
    QFETCH(QByteArray, card);
    QFETCH(QByteArray, exec);
    const std::optional<QByteArray> text = autostartEntryText({"--card", card}, std::nullopt);
    // No text at all is the expected result for a name that cannot be held, so such a name does
    // not end up in an entry in a changed form.
    QCOMPARE(text.has_value(), !exec.isEmpty());
    if (!text)
        return;
    const QByteArrayList written = lines(*text);
    QVERIFY2(written.contains(exec), text->constData());
    // The names that get this far are plain ASCII, so reading them as Latin-1 gives back exactly
    // the bytes that went in.
    QCOMPARE(::execArguments(exec.mid(5)), std::optional<QStringList>({"tarvendoquil", "--load", "--card", QString::fromLatin1(card)}));
}

// Here the open folder is the one above: init() has removed the autostart folder, so the refusal
// has to come from a look at its parent, which the message names.
void AutostartEntryTest::notWrittenIntoAConfigFolderOpenToOthers()
{
    storeEntry(std::nullopt);
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QFile::Permissions before = QFileInfo(config).permissions();
    // Only the group bits are added. The mode 0770 in the message therefore holds only if the
    // folder had mode 0700 before.
    QVERIFY(QFile::setPermissions(config, before | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadGroup));
    const ProgramRun run = runCommand({"--restore-at-login", "on"});
    // Put back before the first check on the run, because a failed check returns at once and
    // init() does not restore this folder. Left open, it would make later tests that write an
    // entry fail.
    QVERIFY(QFile::setPermissions(config, before));

    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "tarvendoquil: cannot write the autostart entry \"" + QFile::encodeName(entryFile()) + "\": the folder \""
                 + QFile::encodeName(config) + "\" is open to other users (mode 0770)\n");
    QVERIFY(!QFile::exists(entryFile()));
}

namespace
{
// What stands at the entry's place before the command runs: a FIFO, a link owned by another user,
// a link owned by the user of the run, or a regular file one byte over the limit.
enum class AtEntry { Fifo, OthersLink, OwnLink, Oversized };
}
// The macro specialises a Qt template and has to stand at global scope, so it comes after the
// unnamed namespace is closed. It lets the enum be used as a column type.
Q_DECLARE_METATYPE(AtEntry)

void AutostartEntryTest::plantedEntryNeitherHangsNorEscapes_data()
{
    QTest::addColumn<AtEntry>("planted");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    // Each text starts with the verb, followed by the quote that closes the file name and then the
    // reason; the test puts the path between them. Empty means that nothing is said on stderr.
    QTest::addColumn<QByteArray>("line"); // after "tarvendoquil: cannot <doing> the autostart entry "<file>": "
    QTest::addColumn<QByteArray>("targetAfter"); // what the link's target holds afterwards; {kept}: as before

    const QStringList query{"--restore-at-login"};
    const QStringList on{"--restore-at-login", "on", "--preset", "Speakers"};
    const QStringList off{"--restore-at-login", "off"};
    const QByteArray fifo = "it is a FIFO, not a regular file";
    QTest::newRow("FIFO, query") << AtEntry::Fifo << query << 1 << QByteArray() << "read\": " + fifo << QByteArray();
    QTest::newRow("FIFO, on") << AtEntry::Fifo << on << 1 << QByteArray() << "write\": " + fifo << QByteArray();
    QTest::newRow("FIFO, off") << AtEntry::Fifo << off << 1 << QByteArray() << "remove\": " + fifo << QByteArray();
    // The number of that user differs between systems, so the test fills in {nobody} when it runs.
    const QByteArray othersLink = "it is a symbolic link of another user (uid {nobody}), which is not followed";
    QTest::newRow("another user's link, query") << AtEntry::OthersLink << query << 1 << QByteArray() << "read\": " + othersLink
                                                << QByteArray("{kept}");
    QTest::newRow("another user's link, on") << AtEntry::OthersLink << on << 1 << QByteArray() << "write\": " + othersLink
                                             << QByteArray("{kept}");
    QTest::newRow("another user's link, off") << AtEntry::OthersLink << off << 1 << QByteArray() << "remove\": " + othersLink
                                              << QByteArray("{kept}");
    // The target's text is made without options and so names no card, which is why the answer ends
    // after the entry's name.
    QTest::newRow("own link, query") << AtEntry::OwnLink << query << 0
                                     << QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\"\n") << QByteArray()
                                     << QByteArray("{kept}");
    // Turning it on writes through the link: the target gets the new text, and the test checks
    // below that the link is still a link.
    QTest::newRow("own link, on") << AtEntry::OwnLink << on << 0 << QByteArray() << QByteArray()
                                  << *autostartEntryText({"--driver", "simulated"}, QStringLiteral("Speakers"));
    // The link goes, what it led to stays.
    QTest::newRow("own link, off") << AtEntry::OwnLink << off << 0 << QByteArray() << QByteArray() << QByteArray("{kept}");
    const QByteArray oversized = "it is 65537 bytes, over the bound of 64 KiB";
    QTest::newRow("over 64 KiB, query") << AtEntry::Oversized << query << 1 << QByteArray() << "read\": " + oversized << QByteArray();
    QTest::newRow("over 64 KiB, on") << AtEntry::Oversized << on << 1 << QByteArray() << "write\": " + oversized << QByteArray();
    QTest::newRow("over 64 KiB, off") << AtEntry::Oversized << off << 1 << QByteArray() << "remove\": " + oversized << QByteArray();
}

// Whatever stands at the entry's place, each form of the command returns at
// once, says one line when it refuses, and changes nothing it must not.
void AutostartEntryTest::plantedEntryNeitherHangsNorEscapes()
{
    QFETCH(AtEntry, planted);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, targetAfter);
    // Giving the link away with lchown takes root's rights, so elsewhere the three rows are
    // skipped rather than failed.
    if (planted == AtEntry::OthersLink && !runningAsRoot())
        QSKIP("only root can give a link to another user");
    if (const QByteArray why = planted == AtEntry::OthersLink ? secondUserMissing() : QByteArray(); !why.isEmpty())
        QSKIP(why.constData());
    // Both records are stored so that a refusal can come only from what stands at the entry's
    // place, not from a profile that lacks what is to be loaded.
    storeEntry(std::nullopt);
    storeEntry(QStringLiteral("Speakers"));
    // A folder outside the configuration folder, so that anything a command does through the link
    // shows up there.
    const QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("dotfiles.desktop"));
    const QByteArray targetBefore = *autostartEntryText({}, std::nullopt);
    QVERIFY(QDir().mkpath(QFileInfo(entryFile()).absolutePath()));
    const QByteArray entry = QFile::encodeName(entryFile());
    // Looked up in every row, and null where the system has no such user. Only the rows with the
    // other user's link insist on it; the error text below allows for null. The record belongs to
    // the C library and is not to be freed.
    const passwd *const nobody = ::getpwnam("nobody");
    // Not ours: a file of that name and size is another program's.
    const QByteArray oversized = targetBefore + QByteArray(64 * 1024 + 1 - targetBefore.size(), '#');
    // Each case uses a fresh path, since init() has removed the earlier entry; mkfifo and the
    // making of a link would fail on an existing one.
    switch (planted) {
    case AtEntry::Fifo:
        QCOMPARE(::mkfifo(entry.constData(), 0600), 0);
        break;
    case AtEntry::OthersLink:
        QVERIFY(nobody);
        writeFile(target, targetBefore);
        QVERIFY(QFile::link(target, entryFile()));
        // lchown changes the owner of the link itself. chown would follow it and give away the
        // target instead, leaving the link with its old owner.
        QCOMPARE(::lchown(entry.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        break;
    case AtEntry::OwnLink:
        writeFile(target, targetBefore);
        QVERIFY(QFile::link(target, entryFile()));
        break;
    case AtEntry::Oversized:
        writeFile(entryFile(), oversized);
        break;
    }
    // Taken after the planting, which writes the target, and before the run, so any difference
    // comes from the command.
    const QMap<QString, QByteArray> outside = treeOf(elsewhere.path());

    // Far beyond what any of them takes; a command that blocks is killed there.
    const ProgramRun run = runProgram(programPath(), arguments, withoutDisplay(), 5000);

    QVERIFY2(run.finished, "the command hung");
    QCOMPARE(run.exitCode, status);
    QCOMPARE(run.out, out);
    QByteArray expectedErr;
    if (!line.isEmpty()) {
        // The first quote parts verb and reason. For the text that starts with read, it is at
        // index 4: "read" goes in front of "the autostart entry", then comes the path, then the
        // rest from the quote on.
        const qsizetype doing = line.indexOf('"');
        expectedErr = "tarvendoquil: cannot " + line.left(doing) + " the autostart entry \"" + entry + line.mid(doing) + '\n';
        expectedErr.replace("{nobody}", nobody ? QByteArray::number(nobody->pw_uid) : QByteArray());
    }
    QCOMPARE(run.err, expectedErr);
    // Of these cases only off on one's own link takes the link away; in the rows with another
    // user's link it must still be there after a refusal.
    const bool removed = planted == AtEntry::OwnLink && arguments.contains("off");
    QCOMPARE(QFileInfo(entryFile()).isSymLink(), (planted == AtEntry::OthersLink || planted == AtEntry::OwnLink) && !removed);
    if (planted == AtEntry::Oversized) {
        QCOMPARE(contents(entryFile()), oversized);
    } else if (planted == AtEntry::Fifo) {
        struct stat atEntry;
        // lstat looks at the FIFO without opening it; reading it through contents() could block
        // the test itself.
        QCOMPARE(::lstat(entry.constData(), &atEntry), 0);
        QVERIFY(S_ISFIFO(atEntry.st_mode));
        // QDir lists a FIFO only when QDir::System is given. The folder must hold that one name,
        // so no side file was left.
        QCOMPARE(QDir(QFileInfo(entryFile()).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QFileInfo(entryFile()).fileName()});
    } else if (targetAfter == "{kept}") {
        // Compares the whole folder and not just the target, so a new file beside the target would
        // be noticed too.
        QCOMPARE(treeOf(elsewhere.path()), outside);
    } else {
        QCOMPARE(contents(target), targetAfter);
    }
}

// On a file system that has no room left, the entry there stays byte for
// byte, and no side file is left beside it. The folder is a small file system
// of the run's own, in a mount namespace of its own.
void AutostartEntryTest::fullFileSystemKeepsTheEntry()
{
    if (const QByteArray why = privateMountsMissing(); !why.isEmpty())
        QSKIP(why.constData());
    storeEntry(std::nullopt);
    storeEntry(QStringLiteral("Speakers"));
    const QString folder = QFileInfo(entryFile()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    // The first entry is written while there is room; then head asks for 1 MiB on a 64 KiB file
    // system and stops when it is full. The status of the second attempt is saved at once because
    // cat, echo and ls would overwrite it. Codes 93 and 92 tell a failed mount and a failed first
    // write from the refusal under test.
    const QString script = QStringLiteral(R"(mount -t tmpfs -o size=64k,mode=0700 tmpfs "$1" || exit 93
"$2" --restore-at-login on || exit 92
head -c 1048576 /dev/zero > "$1/filler" 2>/dev/null
cat "$1/tarvendoquil-restore.desktop"
echo --
"$2" --restore-at-login on --preset Speakers
status=$?
cat "$1/tarvendoquil-restore.desktop"
echo --
ls -A "$1"
exit $status)");
    // Root can make a mount namespace directly. Another user needs a user namespace as well, in
    // which that user is mapped to root and may mount.
    const QStringList unshare = runningAsRoot() ? QStringList{"--mount"} : QStringList{"--map-root-user", "--mount"};
    // The second "sh" becomes $0 of the script, so the folder is $1 and the program $2. The mount
    // is seen only inside the namespace, which is why the script prints the entry and the listing
    // itself.
    const ProgramRun run =
        runProgram(QStringLiteral("unshare"), unshare + QStringList{"sh", "-c", script, "sh", folder, programPath()}, withoutDisplay());
    QVERIFY2(run.finished, run.err.constData());
    QVERIFY2(run.exitCode != 93, "the small file system could not be mounted");
    // One line in all: the first write has to be silent, and the failure of head is sent to
    // /dev/null by the script.
    QCOMPARE(run.err, "tarvendoquil: cannot write the autostart entry \"" + QFile::encodeName(entryFile())
                 + "\": it cannot be written: No space left on device\n");
    QCOMPARE(run.exitCode, 1);
    const QByteArray entry = *autostartEntryText({"--driver", "simulated"}, std::nullopt);
    // The same entry before and after the failed attempt, then the sorted listing with the filler
    // and the entry and nothing else.
    QCOMPARE(run.out, entry + "--\n" + entry + "--\nfiller\ntarvendoquil-restore.desktop\n");
}

// In both rows the entry under HOME is missing, so the query answers off and turning it off
// succeeds without a word.
void AutostartEntryTest::relativeConfigHomeTouchesNothingUnderTheWorkingFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("query") << QStringList{"--restore-at-login"} << 0 << QByteArray("off\n");
    QTest::newRow("off") << QStringList{"--restore-at-login", "off"} << 0 << QByteArray();
}

// A relative XDG_CONFIG_HOME counts as unset: the entry is the one under
// $HOME/.config, never one under the working folder.
void AutostartEntryTest::relativeConfigHomeTouchesNothingUnderTheWorkingFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    const QTemporaryDir caseFolder;
    QVERIFY(caseFolder.isValid());
    const QString work = caseFolder.filePath(QStringLiteral("work"));
    const QString home = caseFolder.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    // A full entry placed exactly where "rel" would lead from the working folder. A query that
    // took the relative path would answer on, and off would delete this file.
    writeFile(work + QStringLiteral("/rel/autostart/tarvendoquil-restore.desktop"), *autostartEntryText({}, std::nullopt));
    const QMap<QString, QByteArray> before = treeOf(work);

    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("rel"));
    environment.insert(QStringLiteral("HOME"), home);
    // With sh -c the first word after the script is $0, here the working folder, and the program
    // with its arguments is "$@". The program does not start if cd fails, and exec makes its exit
    // status that of the run.
    const QStringList command{"-c", "cd \"$0\" && exec \"$@\"", work, programPath()};
    const ProgramRun inWork = runProgram(QStringLiteral("sh"), command + arguments, environment);

    QVERIFY2(inWork.finished, inWork.err.constData());
    QCOMPARE(inWork.exitCode, status);
    QCOMPARE(inWork.out, out);
    // The notice goes to stderr while the status stays 0, so this test cannot use expectDone,
    // which wants stderr empty.
    QCOMPARE(inWork.err, QByteArray("tarvendoquil: XDG_CONFIG_HOME is the relative path \"rel\", which counts as unset; the default is used\n"));
    QCOMPARE(treeOf(work), before);
}

void AutostartEntryTest::execArguments_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<std::optional<QStringList>>("arguments");
    using Arguments = std::optional<QStringList>;
    QTest::newRow("plain") << QByteArray("tarvendoquil --load") << Arguments({"tarvendoquil", "--load"});
    QTest::newRow("spaces between") << QByteArray("  tarvendoquil   --load ") << Arguments({"tarvendoquil", "--load"});
    QTest::newRow("quoted whole") << QByteArray("\"tarvendoquil\" --preset \"a b\"") << Arguments({"tarvendoquil", "--preset", "a b"});
    QTest::newRow("escapes inside quotes") << QByteArray(R"(x "\\\\ \\" \\$ \\`")") << Arguments({"x", R"(\ " $ `)"});
    // \s is already a space when the line is split, so it stays inside the quoted word but parts c
    // from d outside it.
    QTest::newRow("the value's own escapes, then the quotes") << QByteArray(R"(x "a\sb" c\sd)") << Arguments({"x", "a b", "c", "d"});
    QTest::newRow("an empty argument") << QByteArray("x \"\"") << Arguments({"x", ""});
    QTest::newRow("%% is a per cent sign") << QByteArray("x 100%%") << Arguments({"x", "100%"});
    // From here on the rows expect no result at all rather than a list cut short at the fault.
    QTest::newRow("an open quote") << QByteArray("x \"a b") << Arguments();
    QTest::newRow("a reserved character unquoted") << QByteArray("x a;b") << Arguments();
    QTest::newRow("a quote in a word") << QByteArray("x a\"b\"") << Arguments();
    QTest::newRow("text straight after a quote") << QByteArray("x \"a\"b") << Arguments();
    // After the value's own escapes a backslash and an n are left inside the quotes, and n is not
    // among the characters that may be escaped there.
    QTest::newRow("another escape inside quotes") << QByteArray(R"(x "\\n")") << Arguments();
    QTest::newRow("a lone backslash at the end") << QByteArray("x \\") << Arguments();
}

void AutostartEntryTest::execArguments()
{
    QFETCH(QByteArray, value);
    QFETCH(std::optional<QStringList>, arguments);
    // The leading :: reaches the function under test; without it the slot would be naming itself.
    QCOMPARE(::execArguments(value), arguments);
}

// Builds the main function around a QCoreApplication, so no display is needed, and calls
// initMain() before that object exists. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(AutostartEntryTest)

#include "AutostartEntryTest.moc"
