// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/UserFiles.h"
#include "system/XdgFolders.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The files of ours in the user's folders, the profile and the login entry:
// the folders made for them closed from the start, the side files that a
// replace sweeps away (its own, never anybody else's), and a replace that
// stays after a power loss.
class UserFilesTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    UserFilesTest();

private Q_SLOTS:
    void init();
    void theSweepTakesOnlyStaleSideFilesOfTheReplacedFile_data();
    void theSweepTakesOnlyStaleSideFilesOfTheReplacedFile();
    void missingFoldersAreClosedInTheirMkdir();
    void aFlushedReplaceFlushesItsFolderAfterTheRename_data();
    void aFlushedReplaceFlushesItsFolderAfterTheRename();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

Q_DECLARE_METATYPE(XdgFolder)
Q_DECLARE_METATYPE(Durability)

namespace
{
constexpr int MaxKiB = 64;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unread)");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// Sets both times of what is at path, a link itself rather than what it
// leads to, to that many seconds ago.
bool makeOld(const QString &path, int seconds)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec -= seconds;
    const timespec times[2] = {now, now};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

unsigned modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? unsigned(status.st_mode) : 0;
}

// Runs a child body with tests/system/CallLog.cpp preloaded, and gives the
// calls it logged, with its result.
struct LoggedRun {
    ChildResult child;
    QByteArrayList calls;
};
LoggedRun runWithCallLog(const QString &log, const char *body, const QStringList &arguments)
{
    QFile::remove(log);
    qputenv("TARVENDOQUIL_TEST_CALL_LOG", QFile::encodeName(log));
    qputenv("LD_PRELOAD", QFile::encodeName(QStringLiteral(TARVENDOQUIL_CALL_LOG)));
    LoggedRun run{runInChild(body, arguments), {}};
    qunsetenv("LD_PRELOAD");
    qunsetenv("TARVENDOQUIL_TEST_CALL_LOG");
    run.calls = contentOf(log).split('\n');
    run.calls.removeAll(QByteArray());
    return run;
}

enum class Planted { File, SecondName, Link, Fifo };
}

Q_DECLARE_METATYPE(Planted)

UserFilesTest::UserFilesTest()
{
    runChildWhenAsked({
        // The configuration folder to make, under umask 000: the profile's and the login entry's folders.
        {"makeOurFolders",
         [](const QStringList &arguments) {
             ::umask(0);
             qputenv("XDG_CONFIG_HOME", QFile::encodeName(arguments.value(0)));
             const FileRefusal config = ourFolder(XdgFolder::Config, FolderUse::Write).problem;
             const FileRefusal autostart = ourFolder(XdgFolder::Autostart, FolderUse::Write).problem;
             std::printf("[%s] [%s]\n", qPrintable(config.english()), qPrintable(autostart.english()));
         }},
        // The file to replace, and whether flushed.
        {"replace",
         [](const QStringList &arguments) {
             const Durability durability = arguments.value(1) == QLatin1StringView("flushed") ? Durability::Flushed : Durability::Cached;
             const FileRefusal problem = replaceUserFile(arguments.value(0), MaxKiB, durability, [](const QByteArray &) { return QByteArray("new"); });
             std::printf("[%s]\n", qPrintable(problem.english()));
         }},
    });
}

void UserFilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void UserFilesTest::theSweepTakesOnlyStaleSideFilesOfTheReplacedFile_data()
{
    QTest::addColumn<XdgFolder>("where");
    QTest::addColumn<QString>("planted"); // {name}: the replaced file's
    QTest::addColumn<Planted>("kind");
    QTest::addColumn<int>("age"); // seconds
    QTest::addColumn<bool>("goes");
    const auto config = XdgFolder::Config;
    const QString own = QStringLiteral("{name}.k2j9x0qz.tarvendoquil-part");

    QTest::newRow("its own, two minutes old") << config << own << Planted::File << 120 << true;
    QTest::newRow("its own, 30 s old: a writer may be at it") << config << own << Planted::File << 30 << false;
    QTest::newRow("its own, the longest number") << config << QStringLiteral("{name}.3w5e11264sgsf.tarvendoquil-part") << Planted::File
                                                 << 120 << true;
    QTest::newRow("its own, a number of one digit") << config << QStringLiteral("{name}.0.tarvendoquil-part") << Planted::File << 120
                                                    << true;
    QTest::newRow("in autostart/, two minutes old") << XdgFolder::Autostart << own << Planted::File << 120 << true;
    QTest::newRow("in autostart/, 30 s old") << XdgFolder::Autostart << own << Planted::File << 30 << false;

    // Names that another program may give its own files in a shared folder.
    QTest::newRow("another program's") << config << QStringLiteral("notes.tarvendoquil-part") << Planted::File << 120 << false;
    QTest::newRow("another file's") << config << QStringLiteral("other.ini.k2j9x0qz.tarvendoquil-part") << Planted::File << 120
                                    << false;
    QTest::newRow("a name that only ends in the file's")
        << config << QStringLiteral("my-{name}.k2j9x0qz.tarvendoquil-part") << Planted::File << 120 << false;
    QTest::newRow("no number") << config << QStringLiteral("{name}.tarvendoquil-part") << Planted::File << 120 << false;
    QTest::newRow("an empty number") << config << QStringLiteral("{name}..tarvendoquil-part") << Planted::File << 120 << false;
    QTest::newRow("capital letters") << config << QStringLiteral("{name}.K2J9X0QZ.tarvendoquil-part") << Planted::File << 120 << false;
    QTest::newRow("a number longer than ours") << config << QStringLiteral("{name}.3w5e11264sgsf0.tarvendoquil-part") << Planted::File
                                               << 120 << false;
    QTest::newRow("two numbers") << config << QStringLiteral("{name}.k2j9.x0qz.tarvendoquil-part") << Planted::File << 120 << false;
    QTest::newRow("an editor's backup of one") << config << own + QLatin1Char('~') << Planted::File << 120 << false;

    // Our name, but not a file that only we made and only we know.
    QTest::newRow("a second name of a file kept elsewhere") << config << own << Planted::SecondName << 120 << false;
    QTest::newRow("a link") << config << own << Planted::Link << 120 << false;
    QTest::newRow("a FIFO") << config << own << Planted::Fifo << 120 << false;
}

// A replace in a folder that every program shares (~/.config) removes what a
// killed writer of that very file left, once no writer can still be at it,
// and nothing else: no other name, no other shape of name, no link, and no
// name of a file that has another name too.
void UserFilesTest::theSweepTakesOnlyStaleSideFilesOfTheReplacedFile()
{
    QFETCH(XdgFolder, where);
    QFETCH(QString, planted);
    QFETCH(Planted, kind);
    QFETCH(int, age);
    QFETCH(bool, goes);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    const OurFolder folder = ourFolder(where, FolderUse::Write);
    QCOMPARE(folder.problem.english(), QString());
    const QString name = where == XdgFolder::Config ? QStringLiteral("profile.ini") : QStringLiteral("entry.desktop");
    const QString file = folder.path + QLatin1Char('/') + name;
    const QString side = folder.path + QLatin1Char('/') + planted.replace(QLatin1StringView("{name}"), name);
    QVERIFY(writeFile(file, "old"));

    QStringList expected{name};
    const QString other = folder.path + QStringLiteral("/kept.txt");
    switch (kind) {
    case Planted::File:
        QVERIFY(writeFile(side, "half"));
        break;
    case Planted::SecondName:
        QVERIFY(writeFile(other, "kept"));
        QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(side).constData()), 0);
        expected << QStringLiteral("kept.txt");
        break;
    case Planted::Link:
        QVERIFY(writeFile(other, "kept"));
        QVERIFY(makeOld(other, age));
        QVERIFY(QFile::link(QStringLiteral("kept.txt"), side));
        expected << QStringLiteral("kept.txt");
        break;
    case Planted::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(side).constData(), 0600), 0);
        break;
    }
    QVERIFY(makeOld(side, age));
    if (!goes)
        expected << QFileInfo(side).fileName();
    expected.sort();

    QCOMPARE(replaceUserFile(file, MaxKiB, Durability::Flushed, [](const QByteArray &) { return QByteArray("new"); }).english(), QString());

    QCOMPARE(contentOf(file), QByteArray("new"));
    QCOMPARE(entriesOf(folder.path), expected);
    if (kind == Planted::SecondName || kind == Planted::Link)
        QCOMPARE(contentOf(other), QByteArray("kept"));
}

// Under umask 000 too, the profile's folder, its missing parents and the
// autostart folder are made closed to others by their mkdir call itself: one
// made open and closed later could take another user's file in between (one
// that would run at login).
void UserFilesTest::missingFoldersAreClosedInTheirMkdir()
{
    const QString root = QFileInfo(m_dir->path()).canonicalFilePath();
    const QString deeper = root + QStringLiteral("/deeper");
    const QString config = deeper + QStringLiteral("/config");
    const QString autostart = config + QStringLiteral("/autostart");

    const LoggedRun run = runWithCallLog(root + QStringLiteral("/calls"), "makeOurFolders", {config});

    QVERIFY2(run.child.exited, run.child.err.constData());
    QCOMPARE(run.child.out, QByteArray("[] []\n"));
    QByteArrayList made;
    for (const QByteArray &call : run.calls) {
        const QByteArrayList parts = call.split(' ');
        if (parts.value(0) != "mkdir" || !parts.value(1).startsWith(QFile::encodeName(root)))
            continue;
        QVERIFY2(parts.value(2) == "700", call.constData());
        if (parts.value(3) == "0")
            made << parts.value(1);
    }
    QCOMPARE(made, QByteArrayList({QFile::encodeName(deeper), QFile::encodeName(config), QFile::encodeName(autostart)}));
    for (const QString &folder : {deeper, config, autostart})
        QCOMPARE(modeOf(folder), unsigned(S_IFDIR | 0700));
}

void UserFilesTest::aFlushedReplaceFlushesItsFolderAfterTheRename_data()
{
    QTest::addColumn<Durability>("durability");
    QTest::addColumn<int>("folderFlushError"); // 0: the system's answer
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QByteArrayList>("calls"); // {folder}, and * for the side file's number
    const QByteArrayList flushed{"fsync file {folder}/profile.ini.*.tarvendoquil-part 0", "rename profile.ini.*.tarvendoquil-part profile.ini 0",
                                 "fsync folder {folder} 0"};
    QTest::newRow("flushed") << Durability::Flushed << 0 << QString() << flushed;
    // Written at every step of the simulated card: no flush at all.
    QTest::newRow("cached") << Durability::Cached << 0 << QString() << QByteArrayList{"rename profile.ini.*.tarvendoquil-part profile.ini 0"};
    // The new file is in place, but may not stay: not a success.
    QTest::newRow("the folder's flush fails")
        << Durability::Flushed << EIO << QStringLiteral("it was replaced, but its folder cannot be flushed to the disk: Input/output error")
        << QByteArrayList{flushed.value(0), flushed.value(1), "fsync folder {folder} 5"};
    // A file system that cannot flush a folder keeps what it keeps: refusing
    // there would refuse every Save.
    QTest::newRow("a file system that cannot flush a folder")
        << Durability::Flushed << EINVAL << QString() << QByteArrayList{flushed.value(0), flushed.value(1), "fsync folder {folder} 22"};
}

// A flushed replace (the profile, the login entry) flushes the new file, renames
// it into place and then flushes the folder that holds the rename: a power
// loss after the Save must not bring the old file back.
void UserFilesTest::aFlushedReplaceFlushesItsFolderAfterTheRename()
{
    QFETCH(Durability, durability);
    QFETCH(int, folderFlushError);
    QFETCH(QString, problem);
    QFETCH(QByteArrayList, calls);
    const QString folder = QFileInfo(m_dir->path()).canonicalFilePath() + QStringLiteral("/config");
    QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString file = folder + QStringLiteral("/profile.ini");
    QVERIFY(writeFile(file, "old"));

    if (folderFlushError != 0)
        qputenv("TARVENDOQUIL_TEST_FOLDER_FSYNC_ERROR", QByteArray::number(folderFlushError));
    const LoggedRun run = runWithCallLog(m_dir->filePath(QStringLiteral("calls")), "replace",
                                         {file, durability == Durability::Flushed ? QStringLiteral("flushed") : QStringLiteral("cached")});
    qunsetenv("TARVENDOQUIL_TEST_FOLDER_FSYNC_ERROR");

    QVERIFY2(run.child.exited, run.child.err.constData());
    QCOMPARE(run.child.out, "[" + problem.toUtf8() + "]\n");
    QCOMPARE(contentOf(file), QByteArray("new"));
    const QRegularExpression number(QStringLiteral("\\.[0-9a-z]+\\.tarvendoquil-part"));
    QByteArrayList seen;
    for (const QByteArray &call : run.calls) {
        if (call.startsWith("fsync ") || call.startsWith("rename "))
            seen << QString::fromUtf8(call).replace(folder, QStringLiteral("{folder}"))
                        .replace(number, QStringLiteral(".*.tarvendoquil-part"))
                        .toUtf8();
    }
    QCOMPARE(seen, calls);
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("profile.ini")});
}

QTEST_GUILESS_MAIN(UserFilesTest)

#include "UserFilesTest.moc"
