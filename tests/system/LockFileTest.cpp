// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/LockFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HeldLock.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

// The lock that orders the writers of a file: what a caller gets back while
// another holds it, and when; and that a wait leaves nothing behind.
class LockFileTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    LockFileTest();

private Q_SLOTS:
    void aWaitEndsWithTheFlockAnswers_data();
    void aWaitEndsWithTheFlockAnswers();
    void aWaitThatRanOutOnlyTriesUntilTheLockIsHeld();
    void objectsOfOneProcessExcludeEachOther();
    void refusedWaitsLeaveNothingBehind();

private:
    QTemporaryDir m_dir;
};

namespace
{
// Longer than any test may take: a call that waits it out never returns.
constexpr std::chrono::hours ForEver{24};

// The preloaded tests/system/FlockAnswers.cpp: the next calls of flock fail
// with these errors (0: the system's answer); false when it is not loaded.
bool answerFlocks(const std::vector<int> &errors)
{
    using Answer = void (*)(const int *, int);
    const auto answer = reinterpret_cast<Answer>(::dlsym(RTLD_DEFAULT, "tarvendoquil_answer_flocks"));
    if (answer)
        answer(errors.data(), int(errors.size()));
    return answer != nullptr;
}

int flockAnswersLeft()
{
    using Left = int (*)();
    const auto left = reinterpret_cast<Left>(::dlsym(RTLD_DEFAULT, "tarvendoquil_flock_answers_left"));
    return left ? left() : -1;
}

std::vector<int> errorsIn(const QString &argument)
{
    std::vector<int> errors;
    for (const QString &error : argument.split(QLatin1Char(','), Qt::SkipEmptyParts))
        errors.push_back(error.toInt());
    return errors;
}

ChildResult runWithFlockAnswers(const char *body, const QStringList &arguments)
{
    qputenv("LD_PRELOAD", QFile::encodeName(QStringLiteral(TARVENDOQUIL_FLOCK_ANSWERS)));
    const ChildResult child = runInChild(body, arguments);
    qunsetenv("LD_PRELOAD");
    return child;
}

qsizetype entriesIn(const char *folder)
{
    return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

// A problem said of the lock file as "it", in English; empty when there is none.
QByteArray said(const FileProblem &problem)
{
    return problem.isEmpty() ? QByteArray() : problem.about(QStringLiteral("it")).english().toUtf8();
}

QByteArray stuckFor(int ms)
{
    return "it stayed locked by another program for " + QByteArray::number(ms) + " ms";
}
}

LockFileTest::LockFileTest()
{
    runChildWhenAsked({
        // The lock file's path and the flock answers, as errno values
        // separated by commas: a wait with all the patience there is.
        {"acquireAfterAnswers",
         [](const QStringList &arguments) {
             LockFile lock(arguments.value(0));
             if (!answerFlocks(errorsIn(arguments.value(1)))) {
                 std::puts("not preloaded");
                 return;
             }
             const FileProblem problem = lock.acquire(ForEver);
             std::printf("[%s] %d answers left\n", said(problem).constData(), flockAnswersLeft());
         }},
        // The lock file's path: held here, waited for until the wait runs out,
        // asked for again, then let go.
        {"acquireAfterARunOutWait",
         [](const QStringList &arguments) {
             const QString path = arguments.value(0);
             const int held = holdLock(path);
             LockFile lock(path);
             if (held < 0 || !answerFlocks({})) {
                 std::puts("not held or not preloaded");
                 return;
             }
             std::printf("[%s]", said(lock.acquire(std::chrono::milliseconds(5))).constData());
             // Without waiting, however patient the caller.
             std::printf(" [%s]", said(lock.acquire(ForEver)).constData());
             ::close(held);
             std::printf(" [%s]", said(lock.acquire(ForEver)).constData());
             lock.release();
             // Having held the lock, it waits again for a holder.
             answerFlocks({EWOULDBLOCK, EWOULDBLOCK, EWOULDBLOCK});
             const FileProblem again = lock.acquire(ForEver);
             std::printf(" [%s] %d answers left\n", said(again).constData(), flockAnswersLeft());
         }},
    });
}

void LockFileTest::aWaitEndsWithTheFlockAnswers_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QByteArray>("out");
    const QString busy = QString::number(EWOULDBLOCK);
    const QString failed = QString::number(ENOLCK);
    const QString interrupted = QString::number(EINTR);
    QTest::newRow("taken once the holder lets go") << QStringList(6, busy).join(QLatin1Char(',')) << QByteArray("[] 0 answers left\n");
    QTest::newRow("interrupted tries are tried again") << QStringList(3, interrupted).join(QLatin1Char(','))
                                                       << QByteArray("[] 0 answers left\n");
    QTest::newRow("a flock that fails at once") << failed << QByteArray("[it cannot be locked: No locks available] 0 answers left\n");
    QTest::newRow("a flock that fails while the holder holds it")
        << QStringList{busy, busy, failed}.join(QLatin1Char(',')) << QByteArray("[it cannot be locked: No locks available] 0 answers left\n");
}

// A wait tries until it takes the lock, however long, and a flock that fails
// ends it at once: a wait that stopped early, or that took a failure for a
// busy lock and waited on, would answer otherwise or never.
void LockFileTest::aWaitEndsWithTheFlockAnswers()
{
    QFETCH(QString, answers);
    QFETCH(QByteArray, out);
    const ChildResult child = runWithFlockAnswers("acquireAfterAnswers", {m_dir.filePath(QStringLiteral("answered.lock")), answers});
    QVERIFY2(child.exited, "the wait did not end");
    QCOMPARE(child.status, 0);
    QCOMPARE(child.out, out);
}

// The first wait behind a stuck holder costs its patience; after it the same
// object only tries, so a caller that tries at every step is not held up at
// each, until the lock is let go: then it is taken at once, and the next busy
// lock is waited for again.
void LockFileTest::aWaitThatRanOutOnlyTriesUntilTheLockIsHeld()
{
    const ChildResult child = runWithFlockAnswers("acquireAfterARunOutWait", {m_dir.filePath(QStringLiteral("ran-out.lock"))});
    QVERIFY2(child.exited, "a wait did not end");
    QCOMPARE(child.status, 0);
    QCOMPARE(child.out, "[" + stuckFor(5) + "] [" + stuckFor(5) + "] [] [] 0 answers left\n");
}

// A lock belongs to its opening of the file: two objects of one process, one
// at the path and one in its folder, hold it in turn, as two processes do.
void LockFileTest::objectsOfOneProcessExcludeEachOther()
{
    const QString path = m_dir.filePath(QStringLiteral("shared.lock"));
    LockFile atPath(path);
    QCOMPARE(said(atPath.acquire(ForEver)), QByteArray());
    const FileDescriptor folder(::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(folder.isOpen());
    LockFile inFolder(QByteArray("shared.lock"));
    QCOMPARE(said(inFolder.acquire(folder.get(), std::chrono::milliseconds(5))), stuckFor(5));
    atPath.release();
    QCOMPARE(said(inFolder.acquire(folder.get(), ForEver)), QByteArray());
    QCOMPARE(said(atPath.acquire(folder.get(), std::chrono::milliseconds(5))), stuckFor(5));
    inFolder.release();
    const int free = holdLock(path);
    QVERIFY(free >= 0);
    ::close(free);
}

// However many waits a stuck holder turns away, by one object or by many,
// nothing of them stays: no thread, no descriptor.
void LockFileTest::refusedWaitsLeaveNothingBehind()
{
    const QString path = m_dir.filePath(QStringLiteral("stuck.lock"));
    const int held = holdLock(path);
    QVERIFY(held >= 0);
    const qsizetype threads = entriesIn("/proc/self/task");
    const qsizetype descriptors = entriesIn("/proc/self/fd");
    {
        LockFile kept(path);
        for (int wait = 0; wait < 20; ++wait) {
            LockFile fresh(path);
            QCOMPARE(said(fresh.acquire(std::chrono::milliseconds(2))), stuckFor(2));
            QCOMPARE(said(kept.acquire(std::chrono::milliseconds(2))), stuckFor(2));
        }
    }
    QCOMPARE(entriesIn("/proc/self/task"), threads);
    QCOMPARE(entriesIn("/proc/self/fd"), descriptors);
    ::close(held);
}

QTEST_GUILESS_MAIN(LockFileTest)

#include "LockFileTest.moc"
