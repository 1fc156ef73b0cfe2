// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileFiles.h"
#include "store/ProfileIni.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/HeldLock.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <unistd.h>

// The profile file on disk: the user's own links in front of it, and the lock
// that orders its writers when a holder is stuck and when it lets go late.
class ProfileFilesTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void chainsOfOwnLinks_data();
    void chainsOfOwnLinks();
    void refusedSavesLeaveThreadsAndDescriptorsFlat();
    void writeAfterAGivenUpWaitLands();
};

namespace
{
using namespace std::chrono_literals;

// What a Save waits for a lock that another holds, here: the panel's own
// second would be waited out by every give-up.
constexpr std::chrono::milliseconds LockPatience = 20ms;

QString saveRecord(const QString &profile, const QByteArray &record)
{
    return changeProfileFile(
               profile,
               [&record](ProfileIni &ini) {
                   ini.setBytes(QStringLiteral("Values"), record);
                   return true;
               },
               LockPatience)
        .english();
}

QString stuck(const QString &lock)
{
    return QStringLiteral("its lock \"%1\" stayed locked by another program for %2 ms").arg(lock).arg(LockPatience.count());
}

std::optional<QByteArray> recordIn(const QString &profile)
{
    const ProfileRead read = readProfileFile(profile);
    return read.problem.isEmpty() ? ProfileIni(read.content).bytes(QStringLiteral("Values")) : std::nullopt;
}

qsizetype entriesIn(const char *folder)
{
    return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

qsizetype threadCount()
{
    return entriesIn("/proc/self/task");
}

qsizetype descriptorCount()
{
    return entriesIn("/proc/self/fd");
}

bool lockIsFree(const QString &lock)
{
    const int fd = holdLock(lock);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
}

void ProfileFilesTest::chainsOfOwnLinks_data()
{
    QTest::addColumn<int>("links"); // before the file; 0: a loop of two links
    QTest::addColumn<QString>("problem");
    const QString tooMany = QStringLiteral("it leads through more than 8 symbolic links");
    QTest::newRow("8 links") << 8 << QString();
    QTest::newRow("9 links") << 9 << tooMany;
    QTest::newRow("a loop") << 0 << tooMany;
}

void ProfileFilesTest::chainsOfOwnLinks()
{
    QFETCH(int, links);
    QFETCH(QString, problem);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString profile = profileFileIn(folder.path());
    const QString file = folder.filePath(QStringLiteral("dotfiles.ini"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    // profile -> link1 -> ... -> file, each step a relative link of the user's own.
    QString next = links == 0 ? QStringLiteral("loop") : QStringLiteral("dotfiles.ini");
    for (int step = links - 1; step >= 1; --step) {
        const QString name = QStringLiteral("link%1").arg(step);
        QVERIFY(QFile::link(next, folder.filePath(name)));
        next = name;
    }
    if (links == 0)
        QVERIFY(QFile::link(QStringLiteral("Tarvendoquil.ini"), folder.filePath(QStringLiteral("loop"))));
    QVERIFY(QFile::link(next, profile));

    QCOMPARE(saveRecord(profile, unusualRecord()), problem);
    QCOMPARE(readProfileFile(profile).problem.english(), problem);
    QCOMPARE(QFileInfo(profile).isSymLink(), true);
    if (problem.isEmpty()) {
        QCOMPARE(recordIn(profile), std::optional(unusualRecord()));
        QCOMPARE(recordIn(file), std::optional(unusualRecord()));
    } else {
        QCOMPARE(QFileInfo(file).size(), 0);
    }
}

// Saves that a stuck lock turns away leave nothing behind: however many are
// refused, the panel holds no more threads and descriptors than after the first.
void ProfileFilesTest::refusedSavesLeaveThreadsAndDescriptorsFlat()
{
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString profile = profileFileIn(folder.path());
    const QString lock = profile + QStringLiteral(".lock");
    const int held = holdLock(lock);
    QVERIFY(held >= 0);

    QCOMPARE(saveRecord(profile, unusualRecord()), stuck(lock));
    const qsizetype threads = threadCount();
    const qsizetype descriptors = descriptorCount();
    for (int save = 0; save < 20; ++save)
        QCOMPARE(saveRecord(profile, invertedRecord()), stuck(lock));
    QCOMPARE(threadCount(), threads);
    QCOMPARE(descriptorCount(), descriptors);

    ::close(held);
    // Nothing waits on: only the holder's descriptor goes.
    QCOMPARE(threadCount(), threads);
    QCOMPARE(descriptorCount(), descriptors - 1);
    QVERIFY(!QFile::exists(profile));
}

// The holder lets go after the panel gave up: the panel's next write takes
// the lock and lands.
void ProfileFilesTest::writeAfterAGivenUpWaitLands()
{
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString profile = profileFileIn(folder.path());
    const QString lock = profile + QStringLiteral(".lock");
    QCOMPARE(saveRecord(profile, unusualRecord()), QString());
    const qsizetype threads = threadCount();
    const int held = holdLock(lock);
    QVERIFY(held >= 0);
    QVERIFY(!saveRecord(profile, invertedRecord()).isEmpty());

    ::close(held);
    QCOMPARE(saveRecord(profile, invertedRecord()), QString());
    QCOMPARE(recordIn(profile), std::optional(invertedRecord()));
    QCOMPARE(threadCount(), threads);
    QVERIFY(lockIsFree(lock));
    QCOMPARE(saveRecord(profile, unusualRecord()), QString());
    QCOMPARE(recordIn(profile), std::optional(unusualRecord()));
}

QTEST_GUILESS_MAIN(ProfileFilesTest)

#include "ProfileFilesTest.moc"
