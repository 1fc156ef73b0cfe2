// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/LockFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HeldLock.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <unistd.h>

// The lock that orders the writers of a file: what a caller gets back while
// another holds it, and when.
class LockFileTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    LockFileTest();

private Q_SLOTS:
    void aWaitingHelperStopsEveryOtherWait();
    void aFailedFlockWakesTheCaller();
    void aHelperThatCannotStartIsARefusal();

private:
    QTemporaryDir m_dir;
};

namespace
{
// Longer than any test may take: a call that waits it out never returns.
constexpr std::chrono::hours ForEver{24};
}

LockFileTest::LockFileTest()
{
    // The lock file's path: held here, then asked for with all the patience there is.
    runChildWhenAsked({{"acquireWhileHeld", [](const QStringList &arguments) {
                            const QString path = arguments.value(0);
                            if (holdLock(path) < 0) {
                                std::puts("not held");
                                return;
                            }
                            LockFile lock(path);
                            std::printf("%s\n", lock.acquire(ForEver).constData());
                        }}});
}

// Once a helper waits for a stuck holder, a second wait on the same file, by
// another object, gives up at once however patient its caller.
void LockFileTest::aWaitingHelperStopsEveryOtherWait()
{
    const QString path = m_dir.filePath(QStringLiteral("stuck.lock"));
    const int held = holdLock(path);
    QVERIFY(held >= 0);
    LockFile first(path);
    QCOMPARE(first.acquire(std::chrono::milliseconds(50)), QByteArray("stayed locked by another program for 50 ms"));
    LockFile second(path);
    QCOMPARE(second.acquire(ForEver), QByteArray("stayed locked by another program for 86400000 ms"));
    ::close(held);
    // The first's helper let go once it had the lock: a new wait takes it.
    LockFile third(path);
    QCOMPARE(third.acquire(ForEver), QByteArray());
    third.release();
}

// A helper whose flock fails wakes its caller, which would otherwise wait out
// its whole patience.
void LockFileTest::aFailedFlockWakesTheCaller()
{
    qputenv("LD_PRELOAD", QFile::encodeName(QStringLiteral(TARVENDOQUIL_FLOCK_FAILS)));
    const ChildResult child = runInChild("acquireWhileHeld", {m_dir.filePath(QStringLiteral("failing.lock"))});
    qunsetenv("LD_PRELOAD");
    QVERIFY2(child.exited, "the caller waited for a helper that had failed");
    QCOMPARE(child.status, 0);
    QCOMPARE(child.out, QByteArray("cannot be locked: No locks available\n"));
}

// Where no thread can start, a busy lock is a refusal with its line, not the
// end of the program.
void LockFileTest::aHelperThatCannotStartIsARefusal()
{
    qputenv("LD_PRELOAD", QFile::encodeName(QStringLiteral(TARVENDOQUIL_THREADS_FAIL)));
    const ChildResult child = runInChild("acquireWhileHeld", {m_dir.filePath(QStringLiteral("no-threads.lock"))});
    qunsetenv("LD_PRELOAD");
    QVERIFY2(child.exited, child.err.constData());
    QCOMPARE(child.status, 0);
    QCOMPARE(child.out, QByteArray("cannot be locked: Resource temporarily unavailable\n"));
}

QTEST_GUILESS_MAIN(LockFileTest)

#include "LockFileTest.moc"
