// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileStore.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTest>
#include <QThread>

// Several panels share one profile file: saves at the same time and saves cut
// off by a kill must still leave one whole record behind.
class ProfileRaceTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void init();
    void twoSaversAtOnce();
    void killedWhileSaving();
};

using namespace std::chrono_literals;

namespace
{
// Both savers must print exactly this many dots in twoSaversAtOnce(), one for each save that went
// through.
constexpr int SavesPerSaver = 200;
constexpr int Kills = 30;

// A text entry would also convert through toByteArray(), so the type is checked along with the
// bytes. A record cut short or mixed from both savers equals neither one.
bool holdsOneOf(const QVariant &entry, const QByteArray &first, const QByteArray &second)
{
    return entry.typeId() == QMetaType::QByteArray && (entry.toByteArray() == first || entry.toByteArray() == second);
}

// An invalid QVariant has a null type name, which is shown as "nothing" with no hex after it.
QByteArray describe(const QVariant &entry)
{
    return QByteArray(entry.typeName() ? entry.typeName() : "nothing") + ' ' + entry.toByteArray().toHex();
}

// Returns before the process is up, so the caller waits for the start. killedWhileSaving() passes
// a count of 0 and relies on the saver going on until it is killed.
void startSaver(QProcess &saver, const QByteArray &record, int count)
{
    saver.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    saver.start(profileClientPath(), {QStringLiteral("save"), QString::fromLatin1(record.toHex()), QString::number(count)});
}
}

void ProfileRaceTest::init()
{
    // Every run starts from a stored record, so "no file" is never a valid outcome.
    QFile::remove(testProfileFile());
    const QByteArray record = unusualRecord();
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, record.constData(), qint32(record.size())));
}

void ProfileRaceTest::twoSaversAtOnce()
{
    const QByteArray first = unusualRecord();
    const QByteArray second = invertedRecord();
    QProcess firstSaver;
    QProcess secondSaver;
    startSaver(firstSaver, first, SavesPerSaver);
    startSaver(secondSaver, second, SavesPerSaver);
    QVERIFY(firstSaver.waitForStarted(10000));
    QVERIFY(secondSaver.waitForStarted(10000));

    // Look at the file whenever a saver reports progress, until both are done.
    const QDeadlineTimer deadline(60s);
    while ((firstSaver.state() != QProcess::NotRunning || secondSaver.state() != QProcess::NotRunning)
           && !deadline.hasExpired()) {
        // No event loop runs here, so a QProcess notices its own end inside its wait calls. The
        // second is waited on once the first is done, and the 100 ms limit keeps the file checks
        // coming.
        QProcess &running = firstSaver.state() != QProcess::NotRunning ? firstSaver : secondSaver;
        running.waitForReadyRead(100);
        const QVariant entry = storedEntry(testProfileFile());
        QVERIFY2(holdsOneOf(entry, first, second), describe(entry).constData());
    }
    QCOMPARE(firstSaver.state(), QProcess::NotRunning);
    QCOMPARE(secondSaver.state(), QProcess::NotRunning);
    QCOMPARE(firstSaver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(secondSaver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(firstSaver.exitCode(), 0);
    QCOMPARE(secondSaver.exitCode(), 0);
    // Each saver waited for the other's lock instead of failing.
    QCOMPARE(firstSaver.readAllStandardOutput(), QByteArray(SavesPerSaver, '.'));
    QCOMPARE(secondSaver.readAllStandardOutput(), QByteArray(SavesPerSaver, '.'));

    const QVariant entry = storedEntry(testProfileFile());
    QVERIFY2(holdsOneOf(entry, first, second), describe(entry).constData());
}

void ProfileRaceTest::killedWhileSaving()
{
    const QByteArray first = unusualRecord();
    const QByteArray second = invertedRecord();
    for (int round = 0; round < Kills; ++round) {
        QProcess saver;
        startSaver(saver, round % 2 == 0 ? second : first, 0);
        QVERIFY(saver.waitForStarted(10000));
        // Let it get a few saves into its loop, then cut it off somewhere in one,
        // at a different point each round.
        const int savesFirst = 1 + round % 3;
        while (saver.bytesAvailable() < savesFirst)
            QVERIFY2(saver.waitForReadyRead(10000), qPrintable(QStringLiteral("round %1: the saver is stuck").arg(round)));
        // A different number of yields each round moves the kill to another
        // point of the save under way; nothing here waits for the clock.
        for (int yield = 0; yield < (round * 137) % 1000; ++yield)
            QThread::yieldCurrentThread();
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QVariant entry = storedEntry(testProfileFile());
        QVERIFY2(holdsOneOf(entry, first, second), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromLatin1(describe(entry)))));
    }

    // Nothing a killed saver left behind, its lock included, holds up the next save.
    const ProgramRun last = runProfileClient({QStringLiteral("save"), QString::fromLatin1(first.toHex()), QStringLiteral("1")});
    QVERIFY(last.finished);
    QCOMPARE(last.out, QByteArray("."));
    QCOMPARE(storedEntry(testProfileFile()).toByteArray(), first);
}

QTEST_GUILESS_MAIN(ProfileRaceTest)

#include "ProfileRaceTest.moc"
