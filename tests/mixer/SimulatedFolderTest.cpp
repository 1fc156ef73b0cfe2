// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/SimulatedTestCard.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The simulated card's folder as others treat it while panels run: removed or
// replaced under a panel, and many panels writing at once.
class SimulatedFolderTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    SimulatedFolderTest();

private Q_SLOTS:
    void init();

    void replacedFolderTakesNoWrite_data();
    void replacedFolderTakesNoWrite();
    void eightWritersLoseNoWrite();
    void stuckLockIsSaidAtMostOncePerPause_data();
    void stuckLockIsSaidAtMostOncePerPause();

private:
    QString folderPath() const;
    QString statePath() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
enum class Displacement { Removed, ReplacedByFolder, ReplacedByLink };

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under the folder, by its path below it, with its content.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    for (const QFileInfo &entry : root.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(entry.fileName(), contentOf(entry.filePath()));
    return files;
}

// The controls each of the eight writers owns: one value each, so that none
// undoes another's, and every write of theirs must survive the others'.
struct Slot {
    const char *control;
    std::int32_t index;
    std::int32_t maximum;
};
constexpr std::array<Slot, 8> WriterSlots{{
    {MasterVolumeControl, LeftIndex, 31},
    {MasterVolumeControl, RightIndex, 31},
    {CDVolumeControl, LeftIndex, 31},
    {CDVolumeControl, RightIndex, 31},
    {WaveVolumeControl, LeftIndex, 100},
    {WaveVolumeControl, RightIndex, 100},
    {WaveSurroundVolumeControl, LeftIndex, 100},
    {WaveCenterVolumeControl, MonoIndex, 100},
}};
constexpr int WritesEach = 300;

// Only ends a run that hangs: a writer whose write is refused writes it again
// until this long after the start.
constexpr std::chrono::seconds WritersDeadline{60};

// How long a panel under a stuck lock waits for it, set short: every write
// there waits it out, or is refused at once while an earlier wait goes on.
constexpr std::chrono::milliseconds StuckLockPatience{20};
// How often a panel may write again after the lock is let go before one of its
// writes must have got through: only ends a run that hangs.
constexpr int WritesAfterTheRelease = 500;

// What a writer writes last: a value that differs from power-on for every slot.
std::int32_t lastValueOf(const Slot &slot)
{
    return (WritesEach - 1) % (slot.maximum + 1);
}
}

SimulatedFolderTest::SimulatedFolderTest()
{
    runChildWhenAsked({
        // The test's folder and the displacement's number.
        {"displaceTheFolder",
         [](const QStringList &arguments) {
             const QString dir = arguments.value(0);
             const Displacement displacement = Displacement(arguments.value(1).toInt());
             const QString folder = dir + QStringLiteral("/tarvendoquil");
             const QString state = folder + QStringLiteral("/simulated-card");
             const QString aside = dir + QStringLiteral("/aside");
             const QString elsewhere = dir + QStringLiteral("/elsewhere");
             SimulatedDriver first(SimulatedTestVersion, state);
             const std::unique_ptr<CardWatcher> watcher = first.watchCard(CardNumber);
             int losses = 0;
             QObject::connect(watcher.get(), &CardWatcher::lost, [&losses] { ++losses; });
             std::printf("first write %d\n", writeValue(first, MasterVolumeControl, LeftIndex, 5));

             const QByteArray encodedFolder = QFile::encodeName(folder);
             switch (displacement) {
             case Displacement::Removed:
                 QDir(folder).removeRecursively();
                 break;
             case Displacement::ReplacedByFolder:
                 std::rename(encodedFolder.constData(), QFile::encodeName(aside).constData());
                 break;
             case Displacement::ReplacedByLink:
                 std::rename(encodedFolder.constData(), QFile::encodeName(aside).constData());
                 QFile::link(elsewhere, folder);
                 break;
             }
             if (!QTest::qWaitFor([&losses] { return losses > 0; }))
                 std::puts("not lost");
             // Another panel starts and makes the folder anew, where it can.
             SimulatedDriver second(SimulatedTestVersion, state);
             std::printf("second panel %d\n", writeValue(second, CDVolumeControl, LeftIndex, 7));
             const int again = writeValue(first, MasterVolumeControl, LeftIndex, 9);
             const int more = writeValue(first, MasterVolumeControl, RightIndex, 11);
             std::printf("first again %d %d, shows %d %d, %d lost\n", again, more, first.values()[std::size_t(ControlRow::MasterVolume)][0],
                         first.values()[std::size_t(ControlRow::MasterVolume)][1], losses);
         }},
        // The state file, for each of these.
        {"writeFromEightPanels",
         [](const QStringList &arguments) {
             const QString state = arguments.value(0);
             std::vector<std::unique_ptr<SimulatedDriver>> panels;
             for (std::size_t writer = 0; writer < WriterSlots.size(); ++writer)
                 panels.push_back(std::make_unique<SimulatedDriver>(SimulatedTestVersion, state));
             // A write that waited out a panel's patience for the lock is
             // refused, and while that wait goes on the others in this process
             // are refused at once; on a loaded machine that happens. Such a
             // write is made again, as a user moves the slider again: what must
             // hold is that no write that went through is undone by another's.
             std::atomic<int> refused{0};
             std::atomic<int> givenUp{0};
             std::atomic<bool> go{false};
             const auto deadline = std::chrono::steady_clock::now() + WritersDeadline;
             std::vector<std::thread> writers;
             for (std::size_t writer = 0; writer < WriterSlots.size(); ++writer) {
                 writers.emplace_back([&, writer] {
                     while (!go)
                         std::this_thread::yield();
                     const Slot &slot = WriterSlots[writer];
                     for (int step = 0; step < WritesEach; ++step) {
                         const std::int32_t value = step % (slot.maximum + 1);
                         if (writeValue(*panels[writer], slot.control, slot.index, value) == 0)
                             continue;
                         ++refused;
                         while (writeValue(*panels[writer], slot.control, slot.index, value) != 0) {
                             if (std::chrono::steady_clock::now() > deadline) {
                                 ++givenUp;
                                 return;
                             }
                             std::this_thread::yield();
                         }
                     }
                 });
             }
             go = true;
             for (std::thread &writer : writers)
                 writer.join();

             // Every write is in the file, and every panel shows the card as it is.
             SimulatedDriver reader(SimulatedTestVersion, state);
             const std::optional<SimulatedCardValues> card = reader.valuesInFile();
             int lost = 0;
             for (const Slot &slot : WriterSlots)
                 lost += !card || readValue(reader, slot.control, slot.index) != lastValueOf(slot);
             int stale = 0;
             for (const auto &panel : panels)
                 stale += !card || panel->values() != *card;
             std::printf("%d lost, %d panels stale, %d writers gave up\n%d writes refused at first\n", lost, stale, givenUp.load(),
                         refused.load());
         }},
        // The state file, and how long the panel waits before it says a lost value again, in ms.
        {"writeUnderAStuckLock",
         [](const QStringList &arguments) {
             const QString state = arguments.value(0);
             const std::chrono::milliseconds linePause(arguments.value(1).toLongLong());
             // A holder that never lets go: another opening of the lock file, locked.
             const int stuck = ::open(QFile::encodeName(state + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             if (stuck < 0 || ::flock(stuck, LOCK_EX) != 0) {
                 std::puts("not locked");
                 return;
             }
             SimulatedDriver panel(SimulatedTestVersion, state, true, {.lock = StuckLockPatience, .lostWriteLinePause = linePause});
             int refused = 0;
             for (const std::int32_t value : {5, 6, 7}) {
                 const std::int32_t result = writeValue(panel, MasterVolumeControl, LeftIndex, value);
                 refused += result != 0;
                 std::printf("%d ", result);
             }
             // Let go, a write gets through again: at once, or once what waited
             // for the stuck holder has let go in its turn.
             ::flock(stuck, LOCK_UN);
             int attempts = 1;
             while (writeValue(panel, MasterVolumeControl, LeftIndex, 8) != 0 && attempts < WritesAfterTheRelease) {
                 ++refused;
                 ++attempts;
             }
             std::printf("then %s, shows %d\n%d refused\n", attempts < WritesAfterTheRelease ? "taken" : "never taken",
                         readValue(panel, MasterVolumeControl, LeftIndex), refused);
         }},
    });
}

void SimulatedFolderTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString SimulatedFolderTest::folderPath() const
{
    return m_dir->filePath(QStringLiteral("tarvendoquil"));
}

QString SimulatedFolderTest::statePath() const
{
    return folderPath() + QStringLiteral("/simulated-card");
}

void SimulatedFolderTest::replacedFolderTakesNoWrite_data()
{
    QTest::addColumn<Displacement>("displacement");
    const QByteArray gone = "tarvendoquil: simulated card: {folder} is gone; the panel no longer follows the card\n";
    const QByteArray kept = "tarvendoquil: simulated card: {folder} was removed or replaced; its values stay in memory for this run\n";
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("removed") << Displacement::Removed << gone + kept;
    QTest::newRow("replaced by another folder") << Displacement::ReplacedByFolder << gone + kept;
    // The second panel refuses the link too.
    QTest::newRow("replaced by a link")
        << Displacement::ReplacedByLink
        << gone + "tarvendoquil: simulated card: {folder} is a symbolic link; its values stay in memory for this run\n" + kept;
}

void SimulatedFolderTest::replacedFolderTakesNoWrite()
{
    QFETCH(Displacement, displacement);
    QFETCH(QByteArray, err);
    const QString aside = m_dir->filePath(QStringLiteral("aside"));
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    const QFileDevice::Permissions privateMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QVERIFY(QDir().mkdir(elsewhere, privateMode));

    const ChildResult child = runInChild("displaceTheFolder", {m_dir->path(), QString::number(int(displacement))});
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    const QByteArray secondResult = displacement == Displacement::ReplacedByLink ? "-5" : "0";
    QCOMPARE(child.out, "first write 0\nsecond panel " + secondResult + "\nfirst again -5 -5, shows 9 11, 1 lost\n");
    QCOMPARE(child.err, err.replace("{folder}", QFile::encodeName(folderPath())));

    // Nothing of the first panel's went to what stands at the path now.
    QVERIFY(filesUnder(elsewhere).isEmpty());
    if (displacement != Displacement::ReplacedByLink) {
        const QByteArray now = contentOf(statePath());
        QVERIFY2(now.contains("\nCD Playback Volume\t0\t7\n") && now.contains("Master Playback Volume\t0\t20\n")
                     && now.contains("\nMaster Playback Volume\t1\t20\n"),
                 now.constData());
    }
    // What was written before went into the folder that was checked.
    if (displacement != Displacement::Removed)
        QVERIFY(contentOf(aside + QStringLiteral("/simulated-card")).contains("Master Playback Volume\t0\t5\n"));
}

void SimulatedFolderTest::eightWritersLoseNoWrite()
{
    const ChildResult child = runInChild("writeFromEightPanels", {statePath()});
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    const QByteArrayList out = child.out.split('\n');
    QCOMPARE(out.value(0), QByteArray("0 lost, 0 panels stale, 0 writers gave up"));
    // How often the lock's wait ran out, for the log: none on an idle machine.
    qInfo("%s", out.value(1).constData());
    // The one line that a refused write may leave: the lock's wait ran out.
    const QByteArray stuckLine = "tarvendoquil: simulated card: " + QFile::encodeName(statePath())
        + ".lock stayed locked by another program for 1000 ms; the value is set in this panel but not saved";
    for (const QByteArray &line : child.err.split('\n'))
        QVERIFY2(line.isEmpty() || line == stuckLine, line.constData());
}

void SimulatedFolderTest::stuckLockIsSaidAtMostOncePerPause_data()
{
    QTest::addColumn<std::chrono::milliseconds>("linePause");
    QTest::addColumn<bool>("everyRefusalSaid");
    // Longer than the test takes: only the first refusal is said.
    QTest::newRow("pause outlasting the test") << std::chrono::milliseconds(std::chrono::hours(1)) << false;
    // Over at once: each one is.
    QTest::newRow("no pause") << std::chrono::milliseconds(0) << true;
}

void SimulatedFolderTest::stuckLockIsSaidAtMostOncePerPause()
{
    QFETCH(std::chrono::milliseconds, linePause);
    QFETCH(bool, everyRefusalSaid);
    QVERIFY(QDir().mkdir(folderPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const ChildResult child = runInChild("writeUnderAStuckLock", {statePath(), QString::number(linePause.count())});
    QVERIFY(child.exited);
    const QByteArrayList out = child.out.split('\n');
    QCOMPARE(out.value(0), QByteArray("-5 -5 -5 then taken, shows 8"));
    bool counted = false;
    const int refused = out.value(1).split(' ').value(0).toInt(&counted);
    QVERIFY2(counted && refused >= 3, out.value(1).constData());
    const QByteArray line = "tarvendoquil: simulated card: " + QFile::encodeName(statePath()) + ".lock stayed locked by another program for "
        + QByteArray::number(qlonglong(StuckLockPatience.count())) + " ms; the value is set in this panel but not saved\n";
    QCOMPARE(child.err, line.repeated(everyRefusalSaid ? refused : 1));
    QVERIFY(contentOf(statePath()).contains("\nMaster Playback Volume\t0\t8\n"));
}

QTEST_GUILESS_MAIN(SimulatedFolderTest)

#include "SimulatedFolderTest.moc"
