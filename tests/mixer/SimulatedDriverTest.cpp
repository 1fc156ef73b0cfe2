// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/mixer/CardAtPowerOn.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/FileTree.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/SimulatedTestCard.h"
#include "tests/support/Unprivileged.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <iterator>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// What only the simulated SB Live! 5.1 does: its power-on values and its state
// file, shared by every instance. What it shares with the ALSA backend is in
// DriverContractTest.
class SimulatedDriverTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    SimulatedDriverTest();

private Q_SLOTS:
    void init();

    void powerOnValuesWithoutAUsableFile_data();
    void powerOnValuesWithoutAUsableFile();
    void isTheOnlyCard();
    void valuesSurviveIntoASecondInstance();
    void twoInstancesKeepEachOthersWrites();
    void fileEditedInPlaceIsReadAgain();
    void burstOfReadsSeesWhatLandedBeforeIt_data();
    void burstOfReadsSeesWhatLandedBeforeIt();
    void readerBesideTheWriterAlwaysFindsAWholeFile();
    void sideFileOfAKilledWriterGoesWithTheNextWrite();
    void malformedLineIsIgnored_data();
    void malformedLineIsIgnored();
    void fileValueIsTakenAsItIs();
    void plantedStateNeitherHangsNorEscapesTheFolder_data();
    void plantedStateNeitherHangsNorEscapesTheFolder();
    void stateFileLivesInTheRuntimeFolder_data();
    void stateFileLivesInTheRuntimeFolder();
    void cleanup();

private:
    QString folderPath() const;
    QString statePath() const;
    void makeStateFolder() const;
    void writeStateFile(const QByteArray &content) const;

    // Replaced by init for every data row. The assignment deletes the earlier QTemporaryDir and
    // with it its folder, so no row finds files of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
// What lies at the state path before the card starts. Folder puts a directory there, which cannot
// be read as a file even by root, while taking away the read permission would not stop root.
enum class StateFile { Missing, WithContent, Folder };

// Ends a burst of reads, as the next event that a panel's event loop delivers does.
void deliverAnEvent()
{
    // A bare QObject does nothing with the event. What counts is that sendEvent takes it through
    // the application object, and does so before it returns, so no event loop has to run.
    QObject receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
}

// What begins the burst of reads after another panel's write.
enum class NextBurst { NextEvent, NoticeOfTheWrite, OtherThread };

// A whole state file: one line for each value of the twelve controls, each in
// its three fields, the last one ended too.
bool isWholeStateFile(const QByteArray &content)
{
    // Text of n ended lines splits into n + 1 pieces, the last one empty. A file cut inside its
    // last line has the right number of pieces only if another line is too many.
    QList<QByteArray> lines = content.split('\n');
    // The order of the two conditions matters: takeLast runs only when the count is right, and it
    // removes the empty tail so that the loop below sees real lines alone.
    if (lines.size() != qsizetype(std::size(PowerOn)) + 1 || !lines.takeLast().isEmpty())
        return false;
    QSet<QByteArray> values;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3)
            return false;
        bool indexOk = false;
        bool valueOk = false;
        fields[1].toInt(&indexOk);
        fields[2].toInt(&valueOk);
        if (!indexOk || !valueOk)
            return false;
        // Collects name and index of each line. The number of lines is already known to be right,
        // so a pair written twice takes the place of another one, which all_of then misses.
        values.insert(fields[0] + '\t' + fields[1]);
    }
    return std::all_of(std::begin(PowerOn), std::end(PowerOn), [&values](const ControlValue &value) {
        return values.contains(QByteArray(value.name) + '\t' + QByteArray::number(value.index));
    });
}

// The state file of an earlier run: the card at power-on but the left Master at 5.
QByteArray earlierRunState()
{
    QByteArray text;
    for (const ControlValue &value : PowerOn) {
        // 5 instead of the power-on 20 lets a test tell whether the card used the file or fell
        // back to its own values.
        const bool masterLeft = value.name == MasterVolumeControl && value.index == 0;
        text += QByteArray(value.name) + '\t' + QByteArray::number(value.index) + '\t'
            + QByteArray::number(masterLeft ? 5 : value.value) + '\n';
    }
    return text;
}

// Asks for the effective user, the one that file permissions are checked against.
bool isRoot()
{
    return ::geteuid() == 0;
}

// The entry lies in storage that the next getpw call may overwrite. Callers take the field they
// need at once and do not keep the reference.
const passwd &nobody()
{
    const passwd *const user = ::getpwnam("nobody");
    if (!user)
        qFatal("this machine has no user nobody");
    return *user;
}

void giveToNobody(const QString &path)
{
    // lchown changes a symbolic link itself and not the file it points to. Giving files away takes
    // root, so callers check isRoot first.
    if (::lchown(QFile::encodeName(path).constData(), nobody().pw_uid, nobody().pw_gid) != 0)
        qFatal("cannot give %s to nobody", qPrintable(path));
}

// A child may use this much more memory than the test when it starts: far more
// than the card needs, far less than a state file of many megabytes would take.
constexpr std::size_t MemoryHeadroom = 32 * 1024 * 1024;

// Gives up root for good. The groups must go first and the user last, because after setuid the
// process no longer has the right to change its groups. A failure ends the child with status 98,
// which the parent's comparison with 0 catches.
void becomeNobody()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody().pw_gid) != 0 || ::setuid(nobody().pw_uid) != 0)
        ::_exit(98);
}

// The files that one write of a card on statePath creates in its folder, but
// for the state file and its lock: the side files that the write went through.
QStringList sideFilesOfOneWrite(const QString &statePath)
{
    // Non-blocking, so that the read loop below ends when no notice is left instead of waiting for
    // the next one.
    const int notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch must stand before the card writes, since inotify reports only what happens
    // afterwards. On failure the list is empty, which the caller takes as a failed test.
    if (notices < 0 || ::inotify_add_watch(notices, QFile::encodeName(QFileInfo(statePath).path()).constData(), IN_CREATE) < 0)
        return {};
    {
        // In a block of its own, so that the card is gone before the notices are read. The kernel
        // queues them meanwhile, so side files that were already renamed or removed are still
        // named.
        SimulatedDriver card(SimulatedTestVersion, statePath);
        writeValue(card, MasterVolumeControl, 0, 3);
    }
    QStringList names;
    // The buffer is read through inotify_event pointers, so it needs the alignment of that
    // structure and not just that of char.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(notices, buffer, sizeof buffer)) > 0;) {
        for (const char *at = buffer; at < buffer + got;) {
            const auto *const notice = reinterpret_cast<const inotify_event *>(at);
            // A notice about the watched folder itself carries no name, and its len is 0.
            if (notice->len > 0)
                names.append(QFile::decodeName(notice->name));
            // Notices vary in length: a fixed header and then len bytes of name, padding included.
            // A step of the header's size alone would land inside a name.
            at += sizeof(inotify_event) + notice->len;
        }
    }
    ::close(notices);
    const QString stateName = QFileInfo(statePath).fileName();
    names.removeAll(stateName);
    names.removeAll(stateName + QStringLiteral(".lock"));
    return names;
}

// Far beyond what any planted state may cost, so only a hang reaches it.
constexpr int HangBoundMs = 15000;

// One value for each row of the planted-state test. A new one needs a case in the switch that sets
// it up and a row that tells its results.
enum class Planted {
    Nothing,
    FifoAtStateFile,
    LinkToDevZeroAtStateFile,
    HugeStateFile,
    FolderAtStateFile,
    LinkAtSideFileName,
    LinkAtLockFile,
    LockHeldByAnotherProcess,
    FolderOpenToAll,
    FolderOpenToItsGroup,
    FolderIsALink,
    FolderOfAnotherUser,
    FileAtFolder,
    ReadOnlyFolder,
    WriteStoppedHalfWay,
    NoRuntimeFolder,
};

// What becomes of the folder: the state file written (and the folder and the
// lock file made where they were missing); only the lock file made; nothing at all.
enum class Outcome { Saved, NotSaved, Untouched };

// What $XDG_RUNTIME_DIR is.
enum class Runtime { Private, Unset, Relative, OpenToOthers, OpenToItsGroup, Link, OfAnotherUser, NeitherUsable };

// How a planted state is run: where the card's state file is, and what the process may do.
struct Planting {
    // An empty path stands for a card that has no runtime folder.
    QString statePath;
    // Set only where the test runs as root and the case depends on permissions, which root is not
    // held to.
    bool asNobody = false;
    // In bytes; RLIM_INFINITY leaves the child's limit as it is.
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // The lock lasts as long as this file is open, so the object must live until the child has
    // ended.
    std::unique_ptr<QFile> heldLock;
};
}

SimulatedDriverTest::SimulatedDriverTest()
{
    runChildWhenAsked({
        // The state file's path (empty: none), "nobody" to run as nobody, the file size limit.
        {"runThePlantedCard",
         [](const QStringList &arguments) {
             const QString statePath = arguments.value(0);
             const bool asNobody = arguments.value(1) == QLatin1StringView("nobody");
             const rlim_t fileSizeLimit = rlim_t(arguments.value(2).toULongLong());
             // Comes before the card is built, so that the limit already holds when the card first
             // reads its file.
             limitAddressSpace(MemoryHeadroom);
             // The limit travels as decimal text. RLIM_INFINITY comes back as the same number and
             // is taken here as no limit.
             if (fileSizeLimit != RLIM_INFINITY) {
                 std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
                 const rlimit limit{fileSizeLimit, fileSizeLimit};
                 ::setrlimit(RLIMIT_FSIZE, &limit);
             }
             // Before the card exists, so that none of its file accesses happens as root.
             if (asNobody)
                 becomeNobody();
             SimulatedDriver driver(SimulatedTestVersion, statePath);
             // The values in the order of PowerOn, each after a blank; the parent builds its
             // expected line with the same loop.
             QByteArray atStart;
             for (const ControlValue &value : PowerOn)
                 atStart += ' ' + QByteArray::number(readValue(driver, value.name, value.index));
             // Two writes and reads after them, as slider steps: each problem is said once.
             const std::int32_t first = writeValue(driver, MasterVolumeControl, 0, 7);
             const std::int32_t second = writeValue(driver, MasterVolumeControl, 0, 8);
             readValue(driver, MasterVolumeControl, 1);
             // The last number has to be 8 even where both writes gave -EIO: a value that could
             // not be saved still holds in this instance.
             std::printf("start%s\nwrites %d %d\nnow %d\n", atStart.constData(), first, second, readValue(driver, MasterVolumeControl, 0));
         }},
        // The test's folder, the runtime case's number, the runtime folder, "unset" when XDG_RUNTIME_DIR is.
        {"findTheStateFile",
         [](const QStringList &arguments) {
             const QString dir = arguments.value(0);
             // The case arrives as the number of its enumerator, so parent and child must share
             // one definition of Runtime; they do, being the same program.
             const Runtime runtime = Runtime(arguments.value(1).toInt());
             const QString runtimePath = arguments.value(2);
             const bool unset = arguments.value(3) == QLatin1StringView("unset");
             qInstallMessageHandler(nullptr); // Qt's own lines go to stderr, as in the panel
             // Puts the system's temporary folder inside the folder of the test, so the fallback
             // is looked for there and not among the user's files.
             qputenv("TMPDIR", QFile::encodeName(dir));
             // Three ways to set the variable: not at all, as the bare name runtime after a change
             // into the test's folder, or as the full path. The bare name does lead to a good
             // folder, so a card that accepted relative paths would be caught using it.
             if (unset)
                 qunsetenv("XDG_RUNTIME_DIR");
             else if (runtime == Runtime::Relative && ::chdir(QFile::encodeName(dir).constData()) == 0)
                 qputenv("XDG_RUNTIME_DIR", "runtime");
             else
                 qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));
             // With no usable folder the path is empty and the output is a lone newline.
             std::printf("%s\n", qPrintable(SimulatedDriver::defaultStateFilePath()));
         }},
    });
}

void SimulatedDriverTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check in init makes Qt Test skip the test function, so no test runs without its
    // folder.
    QVERIFY(m_dir->isValid());
}

// Runs after each row, also a failed or skipped one. Where a test made no folder, chmod fails, and
// that is ignored.
void SimulatedDriverTest::cleanup()
{
    // A read-only folder is made writable again, so the temporary folder can go.
    ::chmod(QFile::encodeName(folderPath()).constData(), 0700);
}

// Only names the path. Whether the folder exists is part of several cases, so it is made by
// makeStateFolder or left to the card.
QString SimulatedDriverTest::folderPath() const
{
    return m_dir->filePath(QStringLiteral("tarvendoquil"));
}

QString SimulatedDriverTest::statePath() const
{
    return m_dir->filePath(QStringLiteral("tarvendoquil/simulated-card"));
}

// Mode 0700, since a folder open to a group or to others is refused by the card. The folder must
// not exist yet. A failing QVERIFY leaves only this helper, not the test that called it, so a
// caller that must stop has to ask QTest::currentTestFailed.
void SimulatedDriverTest::makeStateFolder() const
{
    QVERIFY(QDir().mkdir(folderPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Makes the folder only where none is found. A link to a folder counts as one, which the case of a
// linked folder uses to put the file behind the link. The content reaches the disk when file is
// closed at the end.
void SimulatedDriverTest::writeStateFile(const QByteArray &content) const
{
    if (!QFileInfo::exists(folderPath()))
        makeStateFolder();
    QFile file(statePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

void SimulatedDriverTest::powerOnValuesWithoutAUsableFile_data()
{
    QTest::addColumn<StateFile>("stateFile");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << StateFile::Missing << QByteArray();
    QTest::newRow("empty") << StateFile::WithContent << QByteArray("");
    // The length is given because the content holds zero bytes. Without it the text would end at
    // its first byte, and the row would repeat the empty one.
    QTest::newRow("binary") << StateFile::WithContent << QByteArray("\x00\x01\xff\tMaster\x00\n\t\t\n", 14);
    QTest::newRow("unreadable") << StateFile::Folder << QByteArray();
}

void SimulatedDriverTest::powerOnValuesWithoutAUsableFile()
{
    QFETCH(StateFile, stateFile);
    QFETCH(QByteArray, content);
    if (stateFile == StateFile::WithContent)
        writeStateFile(content);
    else if (stateFile == StateFile::Folder) {
        makeStateFolder();
        QVERIFY(QDir().mkdir(statePath()));
    }

    // Built only after the file is in place, so that the card meets it at its start. None of the
    // four kinds of file may change a single power-on value.
    SimulatedDriver driver(SimulatedTestVersion, statePath());
    for (const ControlValue &expected : PowerOn)
        QCOMPARE(readValue(driver, expected.name, expected.index), expected.value);
}

void SimulatedDriverTest::isTheOnlyCard()
{
    SimulatedDriver driver(SimulatedTestVersion, statePath());
    QCOMPARE(driver.cardCount(), 1);
}

void SimulatedDriverTest::valuesSurviveIntoASecondInstance()
{
    {
        // The block ends the first instance before the second begins, so the values can have come
        // only through the file.
        SimulatedDriver first(SimulatedTestVersion, statePath());
        QCOMPARE(writeValue(first, MasterVolumeControl, 1, 7), 0);
        QCOMPARE(writeValue(first, CDSwitchControl, 0, 0), 0);
        QCOMPARE(writeValue(first, Depth3DControl, 0, 2), 0);
    }
    SimulatedDriver second(SimulatedTestVersion, statePath());
    QCOMPARE(readValue(second, MasterVolumeControl, 1), 7);
    // The right side was written and the left was not, so the left must still have its power-on
    // value.
    QCOMPARE(readValue(second, MasterVolumeControl, 0), 20);
    QCOMPARE(readValue(second, CDSwitchControl, 0), 0);
    QCOMPARE(readValue(second, Depth3DControl, 0), 2);

    QFile file(statePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Three values were written, yet the file has a line for every value of the card. Each line is
    // name, index and value with tabs between them.
    QCOMPARE(lines.size(), int(std::size(PowerOn)) + 1); // the last line ends with a newline too
    QVERIFY(lines.contains("Master Playback Volume\t1\t7"));
    QVERIFY(lines.contains("3D Control Sigmatel - Depth\t0\t2"));
}

void SimulatedDriverTest::twoInstancesKeepEachOthersWrites()
{
    SimulatedDriver first(SimulatedTestVersion, statePath());
    SimulatedDriver second(SimulatedTestVersion, statePath());
    // Both instances read before either writes, so each has already seen the power-on values when
    // the other one changes something.
    QCOMPARE(readValue(first, WaveVolumeControl, 0), 100);
    QCOMPARE(readValue(second, WaveVolumeControl, 1), 100);

    QCOMPARE(writeValue(first, WaveVolumeControl, 0, 40), 0);
    // The second instance last saw the left side at 100. If it saved that picture with its own 60,
    // the 40 of the first instance would be lost; it has to take in the file before it writes.
    QCOMPARE(writeValue(second, WaveVolumeControl, 1, 60), 0);
    QCOMPARE(writeValue(first, AuxSwitchControl, 1, 0), 0);

    QCOMPARE(readValue(first, WaveVolumeControl, 1), 60);
    QCOMPARE(readValue(second, WaveVolumeControl, 0), 40);
    // A new instance has seen none of the writes, so it shows what the file itself holds.
    SimulatedDriver third(SimulatedTestVersion, statePath());
    QCOMPARE(readValue(third, WaveVolumeControl, 0), 40);
    QCOMPARE(readValue(third, WaveVolumeControl, 1), 60);
    QCOMPARE(readValue(third, AuxSwitchControl, 1), 0);
}

void SimulatedDriverTest::fileEditedInPlaceIsReadAgain()
{
    SimulatedDriver driver(SimulatedTestVersion, statePath());
    QCOMPARE(writeValue(driver, CDVolumeControl, 0, 5), 0);
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 5);

    QFile file(statePath());
    // Truncating keeps the inode, unlike a rename over the file. A card that went by the inode
    // alone would miss this change.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate)); // same file, new content
    file.write("CD Playback Volume\t0\t9\n");
    file.close();
    // Reads between two events may share one look at the file. Without an event here the next read
    // could rightly still give 5.
    deliverAnEvent();
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 9);

    QVERIFY(QFile::remove(statePath()));
    deliverAnEvent();
    // With the file gone the value is the power-on 20 again, not the 9 last read: the card does
    // not hold on to values whose file has vanished.
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 20);
}

void SimulatedDriverTest::burstOfReadsSeesWhatLandedBeforeIt_data()
{
    QTest::addColumn<NextBurst>("nextBurst");
    QTest::newRow("after the next event") << NextBurst::NextEvent;
    // As a window reads the controls that its watcher reports changed.
    QTest::newRow("on the notice of the write") << NextBurst::NoticeOfTheWrite;
    // There no event ends a burst: every read is one.
    QTest::newRow("on another thread") << NextBurst::OtherThread;
}

// Reads between two events may share one look at the file, but a write that
// landed before the reads began is seen.
void SimulatedDriverTest::burstOfReadsSeesWhatLandedBeforeIt()
{
    QFETCH(NextBurst, nextBurst);
    SimulatedDriver panel(SimulatedTestVersion, statePath());
    SimulatedDriver other(SimulatedTestVersion, statePath());
    const std::unique_ptr<CardWatcher> watcher = panel.watchCard(CardNumber);
    std::vector<std::int32_t> readOnNotice;
    // Reads inside the signal handler, with no other event sent first. The notice itself has to
    // end the burst, or the read would still give the old 20.
    connect(watcher.get(), &CardWatcher::changed, this, [&] { readOnNotice.push_back(readValue(panel, CDVolumeControl, LeftIndex)); });

    std::int32_t before = 0;
    std::int32_t written = 0;
    std::int32_t after = 0;
    // The read comes first on purpose: it puts the panel inside a burst with 20 in view, and only
    // then does the other instance write 7.
    const auto readThenWrite = [&] {
        before = readValue(panel, CDVolumeControl, LeftIndex);
        written = writeValue(other, CDVolumeControl, LeftIndex, 7);
    };
    switch (nextBurst) {
    case NextBurst::NextEvent:
        readThenWrite();
        deliverAnEvent();
        after = readValue(panel, CDVolumeControl, LeftIndex);
        break;
    case NextBurst::NoticeOfTheWrite:
        readThenWrite();
        // Runs the event loop until the watcher has reported, or fails after the time limit of the
        // macro.
        QTRY_VERIFY(!readOnNotice.empty());
        // The first notice counts. A later one with the right value must not hide that the first
        // read was stale.
        after = readOnNotice.front();
        break;
    case NextBurst::OtherThread:
        // Joined at once, so the variables captured by reference are not used by two threads at
        // the same time.
        std::thread([&] {
            readThenWrite();
            after = readValue(panel, CDVolumeControl, LeftIndex);
        }).join();
        break;
    }
    // Compared here rather than inside readThenWrite, where a failing QCOMPARE would leave only
    // the lambda and the test would go on.
    QCOMPARE(written, 0);
    QCOMPARE(before, 20);
    QCOMPARE(after, 7);
}

void SimulatedDriverTest::readerBesideTheWriterAlwaysFindsAWholeFile()
{
    SimulatedDriver writer(SimulatedTestVersion, statePath());
    QCOMPARE(writeValue(writer, MasterVolumeControl, 0, 0), 0); // from here on there is a file

    // Reads the file as fast as it can until it is told to stop; keeps the first
    // content that is not a whole file.
    std::atomic<int> reads = 0;
    // Written by the reader thread without a lock, so the test may look at it only after join.
    // Null means that nothing broken was found.
    QByteArray broken;
    // Declared after the variables it uses, so it is destroyed before them. If the test returns
    // early, the destructor of jthread asks for a stop and waits for the thread.
    std::jthread reader([this, &reads, &broken](const std::stop_token &stop) {
        while (!stop.stop_requested()) {
            QFile file(statePath());
            // The file must be there at every moment, so one that cannot be opened counts as
            // broken too. An empty one is kept as the text (empty), because its own content might
            // be null and would not be noticed.
            const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
            if (broken.isNull() && !isWholeStateFile(content))
                broken = content.isEmpty() ? QByteArray("(empty)") : content;
            ++reads;
        }
    });
    // Waits until the reader is really at work; otherwise all the writes could be over before its
    // first read.
    QTRY_VERIFY(reads > 0);

    // Every value of every control in turn, as a panel's slider steps would.
    constexpr int Writes = 2000;
    int failedWrites = 0;
    for (int step = 0; step < Writes; ++step) {
        const ControlValue &target = PowerOn[std::size_t(step) % std::size(PowerOn)];
        // Walks through PowerOn again and again with the values 0 to 3. Step 5, for example,
        // writes 1 to the sixth entry. Each write that does not give 0 adds one to the count.
        failedWrites += writeValue(writer, target.name, target.index, step % 4) != 0;
    }
    reader.request_stop();
    // From here on no other thread touches broken.
    reader.join();

    QCOMPARE(failedWrites, 0);
    QVERIFY2(broken.isNull(), broken.constData());
    // Nothing but the state file and the lock that orders the writers.
    const QDir folder(QFileInfo(statePath()).absolutePath());
    // Hidden and system entries are asked for as well, so that a leftover side file shows up
    // whatever its name.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("simulated-card"), QStringLiteral("simulated-card.lock")}));
}

// A panel killed between its side file and the rename leaves the side file;
// the next write in the folder removes it once no writer can still be at it.
void SimulatedDriverTest::sideFileOfAKilledWriterGoesWithTheNextWrite()
{
    makeStateFolder();
    const QString stale = statePath() + QStringLiteral(".z81kq.tarvendoquil-part");
    const QString young = statePath() + QStringLiteral(".y07ab.tarvendoquil-part");
    for (const QString &path : {stale, young}) {
        QFile side(path);
        QVERIFY(side.open(QIODevice::WriteOnly));
        // Stops in the middle of a line, as the file of a writer that was killed would.
        QVERIFY(side.write("Master Playback Volume\t0\t") > 0);
        // The content must be on the disk before the time is set. A later write of the buffer
        // would make the file new again.
        QVERIFY(side.flush());
        if (path == stale)
            QVERIFY(side.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    }
    SimulatedDriver driver(SimulatedTestVersion, statePath());
    // One write has to remove the side file that is 120 seconds old and leave the fresh one, whose
    // writer may still be about to rename it.
    QCOMPARE(writeValue(driver, MasterVolumeControl, LeftIndex, 9), 0);
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(young));
    QCOMPARE(readValue(driver, MasterVolumeControl, LeftIndex), 9);
}

void SimulatedDriverTest::malformedLineIsIgnored_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("index");

    QTest::newRow("two fields") << QByteArray("CD Playback Volume\t1") << QByteArray(CDVolumeControl) << 1;
    QTest::newRow("four fields") << QByteArray("CD Playback Volume\t1\t5\t6") << QByteArray(CDVolumeControl) << 1;
    QTest::newRow("blanks for tabs") << QByteArray("CD Playback Volume 1 5") << QByteArray(CDVolumeControl) << 1;
    // The unknown control has no value to look at, so this row checks that the line did not fall
    // on another control, the left Master.
    QTest::newRow("unknown name") << QByteArray("Bass Playback Volume\t0\t5") << QByteArray(MasterVolumeControl) << 0;
    // Wave Center has a single value, at index 0. Index 1 must neither be taken nor end up on
    // index 0.
    QTest::newRow("index beyond count") << QByteArray("Wave Center Playback Volume\t1\t5") << QByteArray(WaveCenterVolumeControl) << 0;
    QTest::newRow("negative index") << QByteArray("Master Playback Volume\t-1\t5") << QByteArray(MasterVolumeControl) << 0;
    QTest::newRow("index not a number") << QByteArray("Master Playback Volume\tleft\t5") << QByteArray(MasterVolumeControl) << 0;
    QTest::newRow("value not a number") << QByteArray("Aux Playback Volume\t0\tfive") << QByteArray(AuxVolumeControl) << 0;
    // 99999999999 does not fit into 32 bits, whose largest signed value is 2147483647. The line is
    // dropped, not cut to the bits that fit.
    QTest::newRow("value too wide") << QByteArray("Aux Playback Volume\t0\t99999999999") << QByteArray(AuxVolumeControl) << 0;
}

void SimulatedDriverTest::malformedLineIsIgnored()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, index);

    // The bad line stands between two good ones. The 42 before it shows that the file was used,
    // and the 7 after it that reading went on.
    writeStateFile("Wave Playback Volume\t1\t42\n" + line + "\nCD Playback Volume\t0\t7\n");
    SimulatedDriver driver(SimulatedTestVersion, statePath());
    QCOMPARE(readValue(driver, WaveVolumeControl, 1), 42);
    QCOMPARE(readValue(driver, CDVolumeControl, 0), 7);
    // Looks up what the value would be without the line. The result is used unchecked, so each row
    // must give a name and an index that PowerOn holds.
    const auto powerOn = std::find_if(std::begin(PowerOn), std::end(PowerOn), [&](const ControlValue &value) {
        return name == value.name && value.index == index;
    });
    QCOMPARE(readValue(driver, name.constData(), index), powerOn->value);
}

void SimulatedDriverTest::fileValueIsTakenAsItIs()
{
    // How a failing card would look: a switch that is neither off nor on.
    writeStateFile("Master Playback Switch\t1\t2\nWave Playback Volume\t0\t-7\n");
    SimulatedDriver driver(SimulatedTestVersion, statePath());
    // The card neither corrects nor refuses such values; judging them is left to the callers, as
    // MixerGetSwitch does with a switch that reads 2.
    QCOMPARE(readValue(driver, MasterSwitchControl, 1), 2);
    QCOMPARE(readValue(driver, WaveVolumeControl, 0), -7);
}

void SimulatedDriverTest::plantedStateNeitherHangsNorEscapesTheFolder_data()
{
    QTest::addColumn<Planted>("planted");
    // 20 is the power-on value and shows that the planted state was not used; 5 comes from
    // earlierRunState and shows that it was.
    QTest::addColumn<std::int32_t>("masterLeftAtStart");
    // Expected of both writes in the child, so a failure has to repeat itself while its message
    // appears only once.
    QTest::addColumn<std::int32_t>("writeResult");
    QTest::addColumn<Outcome>("outcome");
    // The lines on stderr, {folder}, {state}, {lock} and {nobody} standing for their paths and uid.
    QTest::addColumn<QByteArrayList>("lines");

    // The endings tell three degrees of trouble: the file is not read but may be replaced, a value
    // is not saved, or no file is used for the whole run.
    const QByteArray notRead = "; it is not read, power-on values are used";
    const QByteArray notSaved = "; the value is set in this panel but not saved";
    const QByteArray inMemory = "; its values stay in memory for this run";
    const QByteArray card = "tarvendoquil: simulated card: ";

    QTest::newRow("nothing planted") << Planted::Nothing << 20 << 0 << Outcome::Saved << QByteArrayList();
    // The card warns and does not read the FIFO, yet the outcome is Saved: the write puts a
    // regular file in its place.
    QTest::newRow("FIFO at the state file") << Planted::FifoAtStateFile << 20 << 0 << Outcome::Saved
                                            << QByteArrayList{card + "{state} is a FIFO, not a regular file" + notRead};
    QTest::newRow("link to /dev/zero at the state file") << Planted::LinkToDevZeroAtStateFile << 20 << 0 << Outcome::Saved
                                                         << QByteArrayList{card + "{state} is a symbolic link" + notRead};
    QTest::newRow("50 MB state file") << Planted::HugeStateFile << 20 << 0 << Outcome::Saved
                                      << QByteArrayList{card + "{state} is larger than 64 KiB" + notRead};
    // A folder cannot be replaced by a file, so this case has two lines: one for the read at the
    // start and one for the first write.
    QTest::newRow("folder at the state file") << Planted::FolderAtStateFile << 20 << -EIO << Outcome::NotSaved
                                              << QByteArrayList{card + "{state} is a folder, not a regular file" + notRead,
                                                                card + "{state} cannot be written: Is a directory" + notSaved};
    QTest::newRow("link at the side files' names") << Planted::LinkAtSideFileName << 20 << 0 << Outcome::Saved << QByteArrayList();
    QTest::newRow("link at the lock file") << Planted::LinkAtLockFile << 20 << -EIO << Outcome::NotSaved
                                           << QByteArrayList{card + "{lock} is a symbolic link" + notSaved};
    // The start value is 5, so reading does not wait for the lock; only writing does, and it gives
    // up after 1000 ms.
    QTest::newRow("lock held by another process")
        << Planted::LockHeldByAnotherProcess << 5 << -EIO << Outcome::NotSaved
        << QByteArrayList{card + "{lock} stayed locked by another program for 1000 ms" + notSaved};
    // The file inside holds 5, but the start value is 20: in a folder that others can write to,
    // even a well-formed file is not used.
    QTest::newRow("folder open to everyone") << Planted::FolderOpenToAll << 20 << -EIO << Outcome::Untouched
                                             << QByteArrayList{card + "{folder} is open to other users (mode 0777)" + inMemory};
    // A group may hold others than the user.
    QTest::newRow("folder open to its group") << Planted::FolderOpenToItsGroup << 20 << -EIO << Outcome::Untouched
                                              << QByteArrayList{card + "{folder} is open to other users (mode 0770)" + inMemory};
    QTest::newRow("folder is a link") << Planted::FolderIsALink << 20 << -EIO << Outcome::Untouched
                                      << QByteArrayList{card + "{folder} is a symbolic link" + inMemory};
    QTest::newRow("folder of another user") << Planted::FolderOfAnotherUser << 20 << -EIO << Outcome::Untouched
                                            << QByteArrayList{card + "{folder} belongs to another user (uid {nobody})" + inMemory};
    QTest::newRow("file at the folder") << Planted::FileAtFolder << 20 << -EIO << Outcome::Untouched
                                        << QByteArrayList{card + "{folder} is a regular file, not a folder" + inMemory};
    // Reading still works here, hence the 5. Only the write fails, and the file of the earlier run
    // must stay as it was.
    QTest::newRow("read-only folder") << Planted::ReadOnlyFolder << 5 << -EIO << Outcome::NotSaved
                                      << QByteArrayList{card + "{state} cannot be written: Permission denied" + notSaved};
    // As on a full disk: the side file is cut short.
    QTest::newRow("write stopped half-way") << Planted::WriteStoppedHalfWay << 5 << -EIO << Outcome::NotSaved
                                            << QByteArrayList{card + "{state} cannot be written: File too large" + notSaved};
    QTest::newRow("no runtime folder") << Planted::NoRuntimeFolder << 20 << -EIO << Outcome::Untouched
                                       << QByteArrayList{card + "there is no private runtime folder" + inMemory};
}

void SimulatedDriverTest::plantedStateNeitherHangsNorEscapesTheFolder()
{
    QFETCH(Planted, planted);
    QFETCH(std::int32_t, masterLeftAtStart);
    QFETCH(std::int32_t, writeResult);
    QFETCH(Outcome, outcome);
    QFETCH(QByteArrayList, lines);

    const QString lockPath = statePath() + QStringLiteral(".lock");
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    Planting planting;
    planting.statePath = statePath();
    switch (planted) {
    case Planted::Nothing:
        break;
    case Planted::FifoAtStateFile:
        makeStateFolder();
        // Opening a FIFO for reading normally waits for a writer, and none comes here. A card that
        // opened it so would hang until HangBoundMs.
        QCOMPARE(::mkfifo(QFile::encodeName(statePath()).constData(), 0600), 0);
        break;
    case Planted::LinkToDevZeroAtStateFile:
        makeStateFolder();
        // Reading /dev/zero has no end, so a card that followed the link and read to the end would
        // run into its memory limit.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), statePath()));
        break;
    case Planted::HugeStateFile: {
        makeStateFolder();
        QFile huge(statePath());
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The size exceeds the child's headroom of 32 MiB, which is 33,554,432 bytes. A card that
        // loaded the file whole could not get the memory.
        QVERIFY(huge.resize(50'000'000));
        break;
    }
    case Planted::FolderAtStateFile:
        makeStateFolder();
        QVERIFY(QDir().mkdir(statePath()));
        break;
    case Planted::LinkAtSideFileName: {
        // At the names that a write of the card went through, learnt from the
        // folder's notices: a card that used a name again would write through
        // the link into the user's file. (The folder is left as a fresh card finds it.)
        makeStateFolder();
        const QStringList sideFiles = sideFilesOfOneWrite(statePath());
        QVERIFY2(!sideFiles.isEmpty(), "a write made no side file");
        // The trial write left a state file and a lock file. Both go, so that the child starts
        // with the links alone.
        QVERIFY(QFile::remove(statePath()) && QFile::remove(lockPath));
        QFile victim(m_dir->filePath(QStringLiteral("victim")));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("a file of the user's own\n");
        victim.close();
        // The links lead to a file outside the state folder, so a write through one of them shows
        // in the comparison of the whole tree at the end.
        for (const QString &name : sideFiles)
            QVERIFY(QFile::link(victim.fileName(), folderPath() + u'/' + name));
        break;
    }
    case Planted::LinkAtLockFile:
        // A link to where the lock file would create a file of the user's.
        makeStateFolder();
        // The target does not exist. Opening the link with permission to create would make it, and
        // the new file would show in the tree afterwards.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("made-through-the-link")), lockPath));
        break;
    case Planted::LockHeldByAnotherProcess:
        writeStateFile(earlierRunState());
        planting.heldLock = std::make_unique<QFile>(lockPath);
        QVERIFY(planting.heldLock->open(QIODevice::ReadWrite));
        // Taken before the child starts and held by this process until the child has ended, so
        // both writes of the child find it locked.
        QCOMPARE(::flock(planting.heldLock->handle(), LOCK_EX), 0);
        break;
    case Planted::FolderOpenToAll:
        writeStateFile(earlierRunState());
        // Set with chmod after the file is written, because the umask would take bits off a mode
        // given to mkdir.
        QCOMPARE(::chmod(QFile::encodeName(folderPath()).constData(), 0777), 0);
        break;
    case Planted::FolderOpenToItsGroup:
        writeStateFile(earlierRunState());
        QCOMPARE(::chmod(QFile::encodeName(folderPath()).constData(), 0770), 0);
        break;
    case Planted::FolderIsALink:
        // The target has the right owner and mode, so being a link is the only thing left to
        // refuse the folder for.
        QVERIFY(QDir().mkdir(elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::link(elsewhere, folderPath()));
        writeStateFile(earlierRunState());
        break;
    case Planted::FolderOfAnotherUser:
        if (!isRoot())
            QSKIP("only root can give a folder to another user");
        if (const QByteArray why = secondUserMissing(); !why.isEmpty())
            QSKIP(why.constData());
        writeStateFile(earlierRunState());
        // Given away only after the file is written. Root could still read and write everything in
        // it, so the start value 20 shows that the card goes by the owner and not by what it is
        // able to open.
        giveToNobody(folderPath());
        giveToNobody(statePath());
        break;
    case Planted::FileAtFolder: {
        QFile blocker(folderPath());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("a file where the folder should be\n");
        break;
    }
    case Planted::ReadOnlyFolder: {
        // The folder of an earlier run, read-only now. Root may write anywhere, so
        // as root the card runs as the folder's owner, nobody.
        writeStateFile(earlierRunState());
        // The lock file has to be there already. None can be made in a read-only folder, and the
        // card would then fail at the lock instead of at the state file, which is what the
        // expected line names.
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QCOMPARE(::chmod(QFile::encodeName(folderPath()).constData(), 0500), 0);
        if (isRoot()) {
            if (const QByteArray why = secondUserMissing(); !why.isEmpty())
                QSKIP(why.constData());
            // The temporary folder goes to nobody as well: it is open to its owner alone, and the
            // child could not pass through it otherwise.
            for (const QString &path : {m_dir->path(), folderPath(), statePath(), lockPath})
                giveToNobody(path);
            planting.asNobody = true;
        }
        break;
    }
    case Planted::WriteStoppedHalfWay:
        writeStateFile(earlierRunState());
        // Too little for a whole file: the line of the left Master alone takes 27 bytes, so a
        // fourth line of that length would already pass 100.
        planting.fileSizeLimit = 100;
        break;
    case Planted::NoRuntimeFolder:
        planting.statePath.clear();
        break;
    }
    // The helpers above report a failed check but return only from themselves. Without this stop
    // the child would run on a state that was not fully planted.
    if (QTest::currentTestFailed())
        return;

    // Taken after the planting and before the child, so every difference found later is the work
    // of the card.
    const QMap<QString, QByteArray> before = treeOf(m_dir->path());
    const ChildResult child = runInChild("runThePlantedCard",
                                         {planting.statePath, planting.asNobody ? QStringLiteral("nobody") : QString(),
                                          QString::number(planting.fileSizeLimit)},
                                         HangBoundMs);
    // The lock is let go only now that runInChild has returned.
    planting.heldLock.reset();

    QVERIFY2(child.exited, "the card hung or ran out of its memory");
    QCOMPARE(child.status, 0);
    QByteArray expectedOut = "start";
    for (const ControlValue &value : PowerOn) {
        const bool masterLeft = value.name == MasterVolumeControl && value.index == 0;
        expectedOut += ' ' + QByteArray::number(masterLeft ? masterLeftAtStart : value.value);
    }
    // Every case ends with 8, saved or not, since the panel goes on with the value that was set.
    expectedOut += "\nwrites " + QByteArray::number(writeResult) + ' ' + QByteArray::number(writeResult) + "\nnow 8\n";
    QCOMPARE(child.out, expectedOut);

    QByteArray expectedErr;
    // The placeholders are filled in on a copy, because replace changes the array it is called on.
    for (const QByteArray &line : lines)
        expectedErr += QByteArray(line)
                           .replace("{folder}", QFile::encodeName(folderPath()))
                           .replace("{state}", QFile::encodeName(statePath()))
                           .replace("{lock}", QFile::encodeName(lockPath))
                           // Only the cases of another user's folder need, and have, the user nobody.
                           .replace("{nobody}", line.contains("{nobody}") ? QByteArray::number(nobody().pw_uid) : QByteArray())
            + '\n';
    // The whole of stderr is compared, so a problem that is reported for the second write again
    // fails the row.
    QCOMPARE(child.err, expectedErr);

    // Nothing changed outside the folder, and in it only what the outcome allows.
    QMap<QString, QByteArray> after = treeOf(m_dir->path());
    const QString folder = QStringLiteral("tarvendoquil");
    const QString state = folder + QStringLiteral("/simulated-card");
    const QString lock = state + QStringLiteral(".lock");
    // Takes an entry out of after if the card made it, having checked its mode and owner. One that
    // was there before stays in and is compared like the rest, so a change to it is not excused.
    const auto madeHere = [&before, &after](const QString &name, const QByteArray &mode) {
        if (!before.contains(name) && after.contains(name)) {
            QVERIFY2(after.take(name).startsWith(mode + " uid " + QByteArray::number(::geteuid())), qPrintable(name));
        }
    };
    if (outcome != Outcome::Untouched) {
        // These are file types and permissions in octal: 40700 is a folder with mode 0700, 100600
        // a regular file with mode 0600.
        madeHere(folder, "40700");
        madeHere(lock, "100600");
    }
    if (outcome == Outcome::Saved) {
        // The prefix 100600 also proves that a FIFO or a link planted here was replaced by a
        // regular file and not written through.
        QVERIFY2(after.value(state).startsWith("100600 "), after.value(state).constData());
        QFile file(statePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The newlines on both sides tie the text to a complete line, so a value such as 80 would
        // not pass for 8.
        QVERIFY2(isWholeStateFile(content) && content.contains("\nMaster Playback Volume\t0\t8\n"), content.constData());
        after.remove(state);
        // The state file is allowed to change, so it is left out on both sides. All the rest must
        // be equal, the files outside the folder and the planted links included.
        QMap<QString, QByteArray> beforeWithoutState = before;
        beforeWithoutState.remove(state);
        QCOMPARE(after, beforeWithoutState);
    } else {
        // Nothing was saved, so the state file itself has to be unchanged too, and no side file
        // may be left over.
        QCOMPARE(after, before);
    }
}

void SimulatedDriverTest::stateFileLivesInTheRuntimeFolder_data()
{
    QTest::addColumn<Runtime>("runtime");
    QTest::addColumn<QString>("expected"); // {runtime} or {fallback}; empty for none
    QTest::addColumn<QStringList>("named"); // what the lines on stderr must name

    QTest::newRow("private") << Runtime::Private << QStringLiteral("{runtime}") << QStringList();
    QTest::newRow("unset") << Runtime::Unset << QStringLiteral("{fallback}") << QStringList{QStringLiteral("XDG_RUNTIME_DIR")};
    // Counts as unset, even where the working folder holds a fine one of that name.
    QTest::newRow("relative") << Runtime::Relative << QStringLiteral("{fallback}") << QStringList{QStringLiteral("XDG_RUNTIME_DIR")};
    QTest::newRow("mode 0755") << Runtime::OpenToOthers << QStringLiteral("{fallback}") << QStringList{QStringLiteral("{runtime}")};
    QTest::newRow("mode 0770") << Runtime::OpenToItsGroup << QStringLiteral("{fallback}") << QStringList{QStringLiteral("{runtime}")};
    QTest::newRow("a link") << Runtime::Link << QStringLiteral("{fallback}") << QStringList{QStringLiteral("{runtime}")};
    QTest::newRow("another user's") << Runtime::OfAnotherUser << QStringLiteral("{fallback}") << QStringList{QStringLiteral("{runtime}")};
    QTest::newRow("unset, fallback open to others") << Runtime::NeitherUsable << QString()
                                                    << QStringList{QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("{fallback}")};
}

void SimulatedDriverTest::stateFileLivesInTheRuntimeFolder()
{
    QFETCH(Runtime, runtime);
    QFETCH(QString, expected);
    QFETCH(QStringList, named);

    // The fallback goes under the temporary folder, which is the test's own here.
    const QString runtimePath = m_dir->filePath(QStringLiteral("runtime"));
    // The fallback carries the name of the user in its own name; for a user called anna it would
    // be runtime-anna.
    const QString fallback = m_dir->filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
    const QFileDevice::Permissions privateMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    switch (runtime) {
    case Runtime::Private:
    case Runtime::Unset:
    case Runtime::Relative:
        // The folder is made for the unset and the relative case too. It is fit for use, so a card
        // that turned to it against the rule would print its path and fail the row.
        QVERIFY(QDir().mkdir(runtimePath, privateMode));
        break;
    case Runtime::OpenToOthers:
        QVERIFY(QDir().mkdir(runtimePath, privateMode | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup));
        break;
    case Runtime::OpenToItsGroup:
        QVERIFY(QDir().mkdir(runtimePath, privateMode));
        // With the common umask of 022, mkdir would drop the group's write bit and leave 0750;
        // chmod sets exactly 0770.
        QCOMPARE(::chmod(QFile::encodeName(runtimePath).constData(), 0770), 0);
        break;
    case Runtime::Link: {
        const QString target = m_dir->filePath(QStringLiteral("elsewhere"));
        // The target is private, so the link is the only reason to refuse this runtime folder.
        QVERIFY(QDir().mkdir(target, privateMode));
        QVERIFY(QFile::link(target, runtimePath));
        break;
    }
    case Runtime::OfAnotherUser:
        if (!isRoot())
            QSKIP("only root can give a folder to another user");
        if (const QByteArray why = secondUserMissing(); !why.isEmpty())
            QSKIP(why.constData());
        QVERIFY(QDir().mkdir(runtimePath, privateMode));
        giveToNobody(runtimePath);
        break;
    case Runtime::NeitherUsable:
        // Here the fallback exists beforehand and is open to others, while the variable is unset.
        // Neither folder is left, and the path must come out empty.
        QVERIFY(QDir().mkdir(fallback, privateMode | QFileDevice::ReadOther | QFileDevice::ExeOther));
        break;
    }

    // In the NeitherUsable case the variable is unset as well, so that the fallback is really
    // tried.
    const bool unset = runtime == Runtime::Unset || runtime == Runtime::NeitherUsable;
    const ChildResult child = runInChild("findTheStateFile", {m_dir->path(), QString::number(int(runtime)), runtimePath, unset ? "unset" : ""});
    QVERIFY(child.exited);

    // Takes its text by value, since replace works in place and the strings of the row must keep
    // their placeholders.
    const auto resolved = [&](QString text) {
        return text.replace(QStringLiteral("{runtime}"), runtimePath).replace(QStringLiteral("{fallback}"), fallback);
    };
    const QString folder = resolved(expected);
    // The card adds its own folder and file name to the one it chose. The same two names make up
    // statePath in the other tests.
    QCOMPARE(QString::fromLocal8Bit(child.out), folder.isEmpty() ? QStringLiteral("\n") : folder + QStringLiteral("/tarvendoquil/simulated-card\n"));
    // A message must appear exactly where the row names something: the private folder is used in
    // silence, and each refusal is told.
    QCOMPARE(child.err.isEmpty(), named.isEmpty());
    // Only the names are looked for, not whole lines, so the wording of the messages may change
    // without breaking this test.
    for (const QString &name : named)
        QVERIFY2(child.err.contains(QFile::encodeName(resolved(name))), child.err.constData());
}

// As the test object is made after the application object, the child bodies can send events and
// use Qt's paths.
QTEST_GUILESS_MAIN(SimulatedDriverTest)

#include "SimulatedDriverTest.moc"
