// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/commands/AutostartEntryTest.h"

#include "store/ProfileStore.h"
#include "tests/commands/CommandRuns.h"
#include "tests/store/ProfileFixture.h"
#include "commands/AutostartEntry.h"
#include "commands/DesktopId.h"
#include "commands/ProfileEntry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

namespace
{
QString entryFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/tarvendoquil-restore.desktop");
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &fileName, const QByteArray &text)
{
    QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

QByteArrayList lines(const QByteArray &text)
{
    QByteArrayList split = text.split('\n');
    split.removeAll(QByteArray());
    return split;
}

void expectDone(const ProgramRun &run, const QByteArray &out = {})
{
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
}

void storeEntry(const std::optional<QString> &preset)
{
    const QByteArray record = unusualRecord();
    QVERIFY(WriteProfileData(ProfileApplication, profileEntry(preset).key, record.constData(), qint32(record.size())));
}
}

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
    QTest::addColumn<QByteArray>("said");

    // The runs ask for the simulated card, which the entry names.
    QTest::newRow("the window's entry") << std::optional<QString>() << QByteArray("Exec=tarvendoquil --load --driver simulated")
                                        << QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\" onto the simulated card\n");
    QTest::newRow("a preset") << std::optional<QString>("Speakers")
                              << QByteArray("Exec=tarvendoquil --load --driver simulated --preset \"Speakers\"")
                              << QByteArray("on: at login, tarvendoquil --load loads the preset \"Speakers\" onto the simulated card\n");
    QTest::newRow("a preset with spaces, quoted")
        << std::optional<QString>("  Head phones ") << QByteArray("Exec=tarvendoquil --load --driver simulated --preset \"  Head phones \"")
        << QByteArray("on: at login, tarvendoquil --load loads the preset \"  Head phones \" onto the simulated card\n");
    const QString longest = QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ_-.").left(64);
    QTest::newRow("64 characters of every kind")
        << std::optional<QString>(longest) << "Exec=tarvendoquil --load --driver simulated --preset \"" + longest.toLatin1() + '"'
        << "on: at login, tarvendoquil --load loads the preset \"" + longest.toLatin1() + "\" onto the simulated card\n";
}

void AutostartEntryTest::writtenValidatedReadBackAndRemoved()
{
    QFETCH(std::optional<QString>, preset);
    QFETCH(QByteArray, exec);
    QFETCH(QByteArray, said);
    storeEntry(preset);
    QStringList on{"--restore-at-login", "on"};
    if (preset)
        on << "--preset" << *preset;

    expectDone(runCommand({"--restore-at-login"}), "off\n");
    expectDone(runCommand(on));

    const QByteArray text = contents(entryFile());
    const ProgramRun validator = runProgram(QStringLiteral("desktop-file-validate"), {entryFile()});
    QVERIFY2(validator.finished && validator.exitCode == 0 && validator.out.isEmpty(), (validator.out + validator.err).constData());
    const QByteArrayList written = lines(text);
    QCOMPARE(written.value(0), "[Desktop Entry]");
    for (const QByteArray &line : {QByteArray("Type=Application"), QByteArray("Name=Tarvendoquil"), QByteArray("Icon=") + DesktopId,
                                   QByteArray("TryExec=tarvendoquil"), exec})
        QVERIFY2(written.contains(line), text.constData());
    QStringList arguments{"tarvendoquil", "--load", "--driver", "simulated"};
    if (preset)
        arguments << "--preset" << *preset;
    QCOMPARE(::execArguments(exec.mid(5)), std::optional<QStringList>(arguments));
    expectDone(runCommand({"--restore-at-login"}), said);

    expectDone(runCommand({"--restore-at-login", "off"}));
    QVERIFY(!QFile::exists(entryFile()));
    expectDone(runCommand({"--restore-at-login"}), "off\n");
    expectDone(runCommand({"--restore-at-login", "off"})); // already off
}

void AutostartEntryTest::onAgainReplacesTheEntryWhole()
{
    storeEntry(std::nullopt);
    storeEntry(QStringLiteral("Speakers"));
    expectDone(runCommand({"--restore-at-login", "on", "--preset", "Speakers"}));
    expectDone(runCommand({"--restore-at-login", "on"}));
    QCOMPARE(contents(entryFile()), autostartEntryText({"--driver", "simulated"}, std::nullopt));
    QVERIFY(!contents(entryFile()).contains("--preset"));
    QCOMPARE(QDir(QFileInfo(entryFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"tarvendoquil-restore.desktop"});
}

void AutostartEntryTest::whatTheUserChangedIsSaid_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("hidden, as a desktop turns an entry off")
        << QByteArray("[Desktop Entry]\nType=Application\nName=T\nExec=tarvendoquil --load\nHidden=true\n") << QByteArray("off\n");
    QTest::newRow("another command") << QByteArray("[Desktop Entry]\nType=Application\nName=T\nExec=alsactl restore\n")
                                     << QByteArray("on: at login, the desktop runs alsactl restore\n");
    QTest::newRow("a preset escaped otherwise")
        << QByteArray("[Desktop Entry]\nName=T\nExec = tarvendoquil --load --preset \"Head\\sphones\"\n[Desktop Action x]\nExec=other\n")
        << QByteArray("on: at login, tarvendoquil --load loads the preset \"Head phones\", which the profile does not hold\n");
    QTest::newRow("no command") << QByteArray("[Desktop Entry]\nType=Application\nName=T\n") << QByteArray("off\n");
    QTest::newRow("an entry of before, which names no card")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load\n")
        << QByteArray("on: at login, tarvendoquil --load loads the entry \"Values\", which the profile does not hold\n");
    QTest::newRow("a card in any order")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load --preset \"Speakers\" --card \"hw:1\"\n")
        << QByteArray("on: at login, tarvendoquil --load loads the preset \"Speakers\" onto the card \"hw:1\", which the profile does not "
                      "hold\n");
    QTest::newRow("an option twice is not ours")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil --load --card a --card b\n")
        << QByteArray("on: at login, the desktop runs tarvendoquil --load --card a --card b\n");
    // Written to the terminal as stderr lines are: no byte of it can drive the terminal.
    QTest::newRow("control characters, escaped")
        << QByteArray("[Desktop Entry]\nName=T\nExec=tarvendoquil \x1b]0;owned\x07 \xc2\x9b" "2J\\n\n")
        << QByteArray("on: at login, the desktop runs tarvendoquil \\x1b]0;owned\\x07 \\u009b2J\\\\n\n");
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
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));

    const ProgramRun run = runCommand({"--restore-at-login", "on"});

    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "tarvendoquil: cannot write the autostart entry \"" + QFile::encodeName(entryFile())
                 + "\": its folder is open to other users\n");
    QVERIFY(!QFile::exists(entryFile()));
}

void AutostartEntryTest::cardNamesAreQuotedForTheCommandLine_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QByteArray>("exec"); // none: the entry cannot hold the name
    QTest::newRow("an id") << QStringLiteral("Live") << QByteArray("Exec=tarvendoquil --load --card Live");
    QTest::newRow("a device") << QStringLiteral("hw:1") << QByteArray("Exec=tarvendoquil --load --card hw:1");
    QTest::newRow("a space") << QStringLiteral("my card") << QByteArray("Exec=tarvendoquil --load --card \"my card\"");
    QTest::newRow("what the shell and the desktop take")
        << QStringLiteral(R"(a"b`c$d\e 100%)") << QByteArray(R"(Exec=tarvendoquil --load --card "a\\"b\\`c\\$d\\\\e 100%%")");
    QTest::newRow("a line end and a tab") << QStringLiteral("a\nb\tc") << QByteArray(R"(Exec=tarvendoquil --load --card "a\nb\tc")");
    QTest::newRow("another control character") << QStringLiteral("a\x1b") << QByteArray();
}

// Whatever the name, the desktop's reading of the entry gives it back as given.
void AutostartEntryTest::cardNamesAreQuotedForTheCommandLine()
{
    QFETCH(QString, card);
    QFETCH(QByteArray, exec);
    const std::optional<QByteArray> text = autostartEntryText({"--card", card}, std::nullopt);
    QCOMPARE(text.has_value(), !exec.isEmpty());
    if (!text)
        return;
    const QByteArrayList written = lines(*text);
    QVERIFY2(written.contains(exec), text->constData());
    QCOMPARE(::execArguments(exec.mid(5)), std::optional<QStringList>({"tarvendoquil", "--load", "--card", card}));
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
    QTest::newRow("the value's own escapes, then the quotes") << QByteArray(R"(x "a\sb" c\sd)") << Arguments({"x", "a b", "c", "d"});
    QTest::newRow("an empty argument") << QByteArray("x \"\"") << Arguments({"x", ""});
    QTest::newRow("%% is a per cent sign") << QByteArray("x 100%%") << Arguments({"x", "100%"});
    QTest::newRow("an open quote") << QByteArray("x \"a b") << Arguments();
    QTest::newRow("a reserved character unquoted") << QByteArray("x a;b") << Arguments();
    QTest::newRow("a quote in a word") << QByteArray("x a\"b\"") << Arguments();
    QTest::newRow("text straight after a quote") << QByteArray("x \"a\"b") << Arguments();
    QTest::newRow("another escape inside quotes") << QByteArray(R"(x "\\n")") << Arguments();
    QTest::newRow("a lone backslash at the end") << QByteArray("x \\") << Arguments();
}

void AutostartEntryTest::execArguments()
{
    QFETCH(QByteArray, value);
    QFETCH(std::optional<QStringList>, arguments);
    QCOMPARE(::execArguments(value), arguments);
}

QTEST_GUILESS_MAIN(AutostartEntryTest)
