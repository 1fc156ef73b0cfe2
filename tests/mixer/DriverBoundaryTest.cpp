// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"
#include "mixer/MixerAccess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/RecordingDriver.h"

#include <QObject>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <type_traits>

// The one process-wide driver: installing it, the six library calls that reach
// it, and the refusal of an unknown backend (the choice of card and backend
// is CardSelectionTest).
class DriverBoundaryTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    DriverBoundaryTest();

private Q_SLOTS:
    void cleanup();

    void installGivesBackThePreviousDriver();
    void libraryCallsReachTheInstalledDriver();
    void callWithoutADriverStopsWithAMessage();
    void unknownChoiceIsRefused_data();
    void unknownChoiceIsRefused();
};

namespace
{
// A backend that serves the six operations but does not say whether an access
// failed: it cannot be made, so no backend passes refusals off as success.
class SilentOnFailures : public DriverInterface
{
public:
    std::int32_t findControl(std::int32_t, const char *, std::int32_t) override { return 1; }
    std::int32_t getValue(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
    std::int32_t setValue(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return -1; }
    std::int32_t version() override { return 0; }
    std::int32_t cardCount() override { return 1; }
    std::int32_t cardInfo(std::int32_t, TCardInfo *) override { return 0; }
};
static_assert(std::is_abstract_v<SilentOnFailures>, "every backend must say whether its last access failed");
}

DriverBoundaryTest::DriverBoundaryTest()
{
    runChildWhenAsked({
        {"callWithoutADriver",
         [](const QStringList &) {
             installDriver(nullptr);
             // Plain abort: no core file.
             const rlimit noCoreFile{0, 0};
             setrlimit(RLIMIT_CORE, &noCoreFile);
             DriverVersion();
         }},
        {"chooseFromTheEnvironment",
         [](const QStringList &) {
             const DriverChoice choice = createDriverFromEnvironment([]() -> std::vector<std::string> { std::abort(); });
             std::exit(choice.driver ? 0 : choice.exitStatus);
         }},
    });
}

void DriverBoundaryTest::cleanup()
{
    installDriver(nullptr);
    qputenv("TARVENDOQUIL_DRIVER", "simulated");
}

void DriverBoundaryTest::installGivesBackThePreviousDriver()
{
    auto first = std::make_unique<RecordingDriver>();
    DriverInterface *const firstAddress = first.get();
    installDriver(std::move(first));
    QCOMPARE(&installedDriver(), firstAddress);

    const auto previous = installDriver(std::make_unique<RecordingDriver>());
    QCOMPARE(previous.get(), firstAddress);
    QVERIFY(&installedDriver() != firstAddress);
}

void DriverBoundaryTest::libraryCallsReachTheInstalledDriver()
{
    auto recording = std::make_unique<RecordingDriver>();
    RecordingDriver &driver = *recording;
    driver.versionResult = 110;
    driver.cardCountResult = 2;
    TCardInfo card{};
    card.CardType = -1;
    std::strcpy(card.Driver, "EMU10K1");
    driver.cards[1] = card;
    driver.values[{4, 1}] = 27;
    installDriver(std::move(recording));

    QCOMPARE(DriverFindControl(0, CDVolumeControl, 0), 4);
    QCOMPARE(DriverGetValue(0, 4, 1), 27);
    QCOMPARE(DriverSetValue(0, 4, 9, 0), 0);
    QCOMPARE(DriverVersion(), 110);
    QCOMPARE(DriverCardCount(), 2);
    TCardInfo filled{};
    QCOMPARE(DriverCardInfo(1, &filled), 0);
    QCOMPARE(std::memcmp(&filled, &card, sizeof card), 0);

    const std::vector<DriverCall> expected{
        {DriverCall::FindControl, 0, CDVolumeControl, 0, 0, 0},
        {DriverCall::GetValue, 0, {}, 4, 0, 1},
        {DriverCall::SetValue, 0, {}, 4, 9, 0},
        {DriverCall::Version, 0, {}, 0, 0, 0},
        {DriverCall::CardCount, 0, {}, 0, 0, 0},
        {DriverCall::CardInfo, 1, {}, 0, 0, 0},
    };
    QCOMPARE(driver.calls, expected);
}

void DriverBoundaryTest::callWithoutADriverStopsWithAMessage()
{
    const ChildResult child = runInChild("callWithoutADriver");
    QVERIFY(!child.exited);
    QVERIFY2(child.err.contains("no driver installed"), child.err.constData());
}

void DriverBoundaryTest::unknownChoiceIsRefused_data()
{
    QTest::addColumn<QByteArray>("choice");
    QTest::newRow("bogus") << QByteArray("bogus");
    QTest::newRow("capitals") << QByteArray("ALSA");
    QTest::newRow("trailing blank") << QByteArray("simulated ");
}

void DriverBoundaryTest::unknownChoiceIsRefused()
{
    QFETCH(QByteArray, choice);
    qputenv("TARVENDOQUIL_DRIVER", choice);

    // As the panel's main() reacts to it, before any card is looked at.
    const ChildResult child = runInChild("chooseFromTheEnvironment");
    QVERIFY(child.exited);
    QCOMPARE(child.status, 2);
    QCOMPARE(child.out, QByteArray());
    QCOMPARE(child.err.count('\n'), 1);
    QVERIFY(child.err.endsWith('\n'));
    QVERIFY2(child.err.contains('"' + choice + '"'), child.err.constData());
}

QTEST_GUILESS_MAIN(DriverBoundaryTest)

#include "DriverBoundaryTest.moc"
