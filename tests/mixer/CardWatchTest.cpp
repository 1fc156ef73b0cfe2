// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/DecibelLevelText.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/SimulatedTestCard.h"
#include "tests/support/TestAlsaCards.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

// Following a card, against the simulated card and against the ALSA backend
// on the test plugin's SB Live! 5.1 with its values in a shared file: which
// changes a watcher reports, and how it ends when the card goes away.
class CardWatchTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    CardWatchTest();

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void reportsEveryChangedControl_data();
    void reportsEveryChangedControl();
    void deletedStateFileChangesNothingUntilItComesBack();
    void watcherOutlivesTheDriverThatMadeIt_data();
    void watcherOutlivesTheDriverThatMadeIt();
    void recreatedControlIsFoundAndReportedAgain();
    void controlsBackAfterAListingAreReportedExactly();
    void levelsFollowTheElementsListedAnew();
    void cardGoingAwayIsSaidOnceAndEndsTheReports_data();
    void cardGoingAwayIsSaidOnceAndEndsTheReports();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
enum class Backend { Simulated, Alsa };

// How many turns of the event loop a lost card's watcher is watched for:
// a descriptor that stays readable would wake every one of them.
constexpr int QuietTurns = 200;

// Counts the events that the application delivers to any object, from the
// moment it is made: what wakes an event loop comes as one.
class EventCount : public QObject
{
public:
    EventCount() { QCoreApplication::instance()->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent * /*event*/) override
    {
        ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// The timers of the watcher and of everything it holds: a watcher that
// polled its card would keep one.
int timersOf(const QObject &watcher)
{
    const QAbstractEventDispatcher *const dispatcher = QAbstractEventDispatcher::instance();
    int timers = int(dispatcher->registeredTimers(const_cast<QObject *>(&watcher)).size());
    for (QObject *const child : watcher.findChildren<QObject *>())
        timers += int(dispatcher->registeredTimers(child).size());
    return timers;
}

// Everything a watcher has reported, in order.
struct Reports {
    explicit Reports(CardWatcher &watcher)
    {
        QObject::connect(&watcher, &CardWatcher::changed, [this](const ControlSet &controls) { changes.push_back(controls); });
        QObject::connect(&watcher, &CardWatcher::lost, [this] { ++losses; });
    }

    bool mention(ControlRow row) const
    {
        return std::any_of(changes.begin(), changes.end(), [row](const ControlSet &set) { return set.contains(row); });
    }
    // Every row mentioned since report number from.
    ControlSet mentioned(std::size_t from = 0) const
    {
        ControlSet all;
        for (std::size_t i = from; i < changes.size(); ++i)
            for (const MixerControl &control : MixerControls)
                if (changes[i].contains(control.row))
                    all.insert(control.row);
        return all;
    }

    std::vector<ControlSet> changes;
    int losses = 0;
};
}

char *toString(const ControlSet &set)
{
    QByteArray text = "{";
    for (const MixerControl &control : MixerControls)
        if (set.contains(control.row))
            text += QByteArray(text.size() > 1 ? ", " : "") + control.name;
    return qstrdup(text + '}');
}

void CardWatchTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void CardWatchTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("card")));
    // The plugin's card, opened from here on, shares its values and reports changes.
    qputenv("TARVENDOQUIL_TEST_CARD_STATE", QFile::encodeName(m_dir->filePath(QStringLiteral("card/live-card"))));
}

void CardWatchTest::cleanup()
{
    qunsetenv("TARVENDOQUIL_TEST_CARD_STATE");
    qunsetenv("TARVENDOQUIL_TEST_CARD_REMOVED");
}

namespace
{
// The card of that backend in the test's folder, opened once more for each call.
std::unique_ptr<DriverInterface> openCard(Backend backend, const QString &folder)
{
    if (backend == Backend::Simulated)
        return std::make_unique<SimulatedDriver>(SimulatedTestVersion, folder + QStringLiteral("/card/tarvendoquil/simulated-card"));
    return openAlsaTestCard(AlsaLiveDevice);
}
}

void CardWatchTest::reportsEveryChangedControl_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::newRow("simulated") << Backend::Simulated;
    QTest::newRow("alsa") << Backend::Alsa;
}

void CardWatchTest::reportsEveryChangedControl()
{
    QFETCH(Backend, backend);
    const std::unique_ptr<DriverInterface> watched = openCard(backend, m_dir->path());
    const std::unique_ptr<DriverInterface> other = openCard(backend, m_dir->path());
    const std::unique_ptr<CardWatcher> watcher = watched->watchCard(CardNumber);
    const Reports reports(*watcher);

    // Another opening of the card writes two controls.
    QCOMPARE(writeValue(*other, MasterVolumeControl, RightIndex, 5), 0);
    QCOMPARE(writeValue(*other, Switch3DControl, MonoIndex, 1), 0);
    QTRY_COMPARE(reports.mentioned(), (ControlSet{ControlRow::MasterVolume, ControlRow::Switch3D}));

    // A write that leaves the value as it is changes nothing; the own ones are reported too.
    const std::size_t before = reports.changes.size();
    QCOMPARE(writeValue(*other, MasterVolumeControl, RightIndex, 5), 0);
    QCOMPARE(writeValue(*watched, WaveCenterVolumeControl, MonoIndex, 50), 0);
    QTRY_VERIFY(reports.mention(ControlRow::WaveCenterVolume));
    QCOMPARE(reports.mentioned(before), (ControlSet{ControlRow::WaveCenterVolume}));
    QVERIFY(std::ranges::none_of(reports.changes, &ControlSet::isEmpty));
    QCOMPARE(reports.losses, 0);

    // No watcher on another card.
    const std::unique_ptr<CardWatcher> elsewhere = watched->watchCard(1);
    const Reports none(*elsewhere);
    QCOMPARE(writeValue(*other, CDVolumeControl, LeftIndex, 3), 0);
    QTRY_VERIFY(reports.mention(ControlRow::CDVolume));
    QVERIFY(none.changes.empty());
}

void CardWatchTest::deletedStateFileChangesNothingUntilItComesBack()
{
    const QString statePath = m_dir->filePath(QStringLiteral("card/tarvendoquil/simulated-card"));
    SimulatedDriver watched(SimulatedTestVersion, statePath);
    SimulatedDriver other(SimulatedTestVersion, statePath);
    const std::unique_ptr<CardWatcher> watcher = watched.watchCard(CardNumber);
    const Reports reports(*watcher);
    QCOMPARE(writeValue(other, MasterVolumeControl, LeftIndex, 5), 0);
    QTRY_VERIFY(reports.mention(ControlRow::MasterVolume));
    QFile saved(statePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QByteArray content = saved.readAll();
    saved.close();

    // Gone, the card is not taken to be back at power-on. The removal is taken
    // in before the file comes back: a watch of the test's own on the folder
    // wakes at the same moment as the watcher would, so once it has seen the
    // removal, any notice the watcher had of it has been read too.
    const std::size_t before = reports.changes.size();
    QFileSystemWatcher folderWatch({QFileInfo(statePath).path()});
    const QSignalSpy folderChanged(&folderWatch, &QFileSystemWatcher::directoryChanged);
    QVERIFY(QFile::remove(statePath));
    QTRY_VERIFY(!folderChanged.isEmpty());
    QCOMPARE(reports.changes.size(), before);
    // Back with one value changed, put in place as a whole, as the card's writers do.
    content.replace("CD Playback Volume\t0\t20", "CD Playback Volume\t0\t7");
    QFile back(statePath + ".new");
    QVERIFY(back.open(QIODevice::WriteOnly));
    QCOMPARE(back.write(content), content.size());
    back.close();
    QVERIFY(std::rename(QFile::encodeName(back.fileName()).constData(), QFile::encodeName(statePath).constData()) == 0);
    QTRY_VERIFY(reports.changes.size() > before);
    QCOMPARE(reports.changes.at(before), (ControlSet{ControlRow::CDVolume}));
}

namespace
{
// Puts the process-wide driver back as it was when the test began.
struct KeptDriver {
    ~KeptDriver() { installDriver(std::move(driver)); }
    std::unique_ptr<DriverInterface> driver;
};
}

void CardWatchTest::watcherOutlivesTheDriverThatMadeIt_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::newRow("simulated") << Backend::Simulated;
    QTest::newRow("alsa") << Backend::Alsa;
}

void CardWatchTest::watcherOutlivesTheDriverThatMadeIt()
{
    QFETCH(Backend, backend);
    const KeptDriver kept{installDriver(openCard(backend, m_dir->path()))};
    const std::unique_ptr<CardWatcher> watcher = DriverWatchCard(CardNumber);
    const Reports reports(*watcher);
    // Reinstalled, as a test or a restart of the card does: the driver that
    // made the watcher is destroyed, its card closed. What takes its place
    // answers nothing, so a watcher that asked a driver would end the program.
    QVERIFY(installDriver(nullptr));

    const std::unique_ptr<DriverInterface> other = openCard(backend, m_dir->path());
    QCOMPARE(writeValue(*other, MasterVolumeControl, LeftIndex, 9), 0);
    QTRY_VERIFY(!reports.changes.empty());
    QCOMPARE(reports.changes, (std::vector<ControlSet>{ControlSet{ControlRow::MasterVolume}}));
    // Still following, from what it reported last: a write of the same value is no change.
    QCOMPARE(writeValue(*other, MasterVolumeControl, LeftIndex, 9), 0);
    const bool cdOn = readValue(*other, CDSwitchControl, LeftIndex) != SwitchOffValue;
    QCOMPARE(writeValue(*other, CDSwitchControl, LeftIndex, cdOn ? SwitchOffValue : SwitchOnValue), 0);
    QTRY_COMPARE(reports.changes.size(), std::size_t(2));
    QCOMPARE(reports.changes.back(), (ControlSet{ControlRow::CDSwitch}));
    QCOMPARE(reports.losses, 0);
}

namespace
{
// Puts a file in place as a whole, by a rename, as the card's writers do.
bool putInPlace(const QString &path, const QByteArray &content)
{
    QFile side(path + QStringLiteral(".new"));
    if (!side.open(QIODevice::WriteOnly) || side.write(content) != content.size())
        return false;
    side.close();
    return std::rename(QFile::encodeName(side.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
}
}

void CardWatchTest::recreatedControlIsFoundAndReportedAgain()
{
    const QString removed = m_dir->filePath(QStringLiteral("card/removed"));
    const QString state = m_dir->filePath(QStringLiteral("card/live-card"));
    qputenv("TARVENDOQUIL_TEST_CARD_REMOVED", QFile::encodeName(removed));
    const ChildResult child = runInChild("recreateTheWaveVolume", {removed, state});
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    QCOMPARE(child.out, QByteArray("round 1: found, reads 31;round 2: found, reads 32; first lookup found, 0 losses\n"));
    // Once per run, however often it goes.
    QCOMPARE(child.err,
             QByteArray("tarvendoquil: card 1 Live \"SB Live! 5.1 [SB0100]\" has no control \"Wave Playback Volume\"; its slider changes nothing\n"));
}

// After the elements are listed anew, exactly the controls that are back are
// reported, also one whose coming back had no event of its own.
void CardWatchTest::controlsBackAfterAListingAreReportedExactly()
{
    const QString removed = m_dir->filePath(QStringLiteral("card/removed"));
    qputenv("TARVENDOQUIL_TEST_CARD_REMOVED", QFile::encodeName(removed));
    const std::unique_ptr<DriverInterface> card = openAlsaTestCard(AlsaLiveQuietAddsDevice);
    const std::unique_ptr<CardWatcher> watcher = card->watchCard(CardNumber);
    const Reports reports(*watcher);
    const auto has = [&card](const char *control) { return card->findControl(CardNumber, control, 0) > 0; };

    QVERIFY(putInPlace(removed, QByteArray(CDVolumeControl) + '\n' + AuxVolumeControl + '\n' + WaveVolumeControl + '\n'));
    QTRY_VERIFY(!has(CDVolumeControl) && !has(AuxVolumeControl) && !has(WaveVolumeControl));
    const std::size_t from = reports.changes.size();
    QCOMPARE(reports.mentioned(), ControlSet());

    // The CD volume comes back unannounced beside the Aux volume; the wave volume stays away.
    QVERIFY(putInPlace(removed, QByteArray(WaveVolumeControl) + '\n'));
    QTRY_VERIFY(has(CDVolumeControl) && has(AuxVolumeControl));
    QTRY_COMPARE(reports.mentioned(from), (ControlSet{ControlRow::CDVolume, ControlRow::AuxVolume}));
    QVERIFY(!has(WaveVolumeControl));
    QCOMPARE(reports.losses, 0);
}

void CardWatchTest::levelsFollowTheElementsListedAnew()
{
    const QString removed = m_dir->filePath(QStringLiteral("card/removed"));
    qputenv("TARVENDOQUIL_TEST_CARD_REMOVED", QFile::encodeName(removed));
    const std::unique_ptr<DriverInterface> card = openAlsaTestCard(AlsaLiveDevice);
    const std::unique_ptr<CardWatcher> watcher = card->watchCard(CardNumber);
    // Every control's level once, so that each one's scale is kept.
    std::vector<DecibelLevel> before;
    for (const MixerControl &control : MixerControls)
        before.push_back(card->levelInDecibels(CardNumber, control.name, control.maximum / 2));
    // The first element goes: every later one moves up the card's table.
    QVERIFY(putInPlace(removed, QByteArray(WaveVolumeControl) + '\n'));
    QTRY_VERIFY(card->findControl(CardNumber, WaveVolumeControl, 0) < 0);
    for (std::size_t position = 0; position < MixerControls.size(); ++position) {
        const MixerControl &control = MixerControls[position];
        if (control.row != ControlRow::WaveVolume)
            QCOMPARE(card->levelInDecibels(CardNumber, control.name, control.maximum / 2), before[position]);
    }
}

void CardWatchTest::cardGoingAwayIsSaidOnceAndEndsTheReports_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<QString>("folder"); // removed, under the test's folder
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("simulated") << Backend::Simulated << "card/tarvendoquil"
                               << QByteArray("tarvendoquil: simulated card: %1 is gone; the panel no longer follows the card\n");
    QTest::newRow("alsa") << Backend::Alsa << "card"
                          << QByteArray("tarvendoquil: the ALSA card tarvendoquil_live reports no more changes: No such device; "
                                        "the panel no longer follows the card\n");
}

void CardWatchTest::cardGoingAwayIsSaidOnceAndEndsTheReports()
{
    QFETCH(Backend, backend);
    QFETCH(QString, folder);
    QFETCH(QByteArray, line);
    const QString gone = m_dir->filePath(folder);
    const ChildResult child = runInChild("loseTheCard", {m_dir->path(), QString::number(int(backend)), gone});
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    QCOMPARE(child.out, QByteArray("1 losses, 1 reports, notifiers off, at rest\n"));
    QCOMPARE(child.err, line.replace("%1", QFile::encodeName(gone)));
}

CardWatchTest::CardWatchTest()
{
    runChildWhenAsked({
        // The files of the plugin's card whose element goes and comes back: removed, state.
        {"recreateTheWaveVolume",
         [](const QStringList &arguments) {
             const QString removed = arguments.value(0);
             const QString state = arguments.value(1);
             const std::unique_ptr<DriverInterface> watched = openAlsaTestCard(AlsaLiveDevice);
             const std::unique_ptr<CardWatcher> watcher = watched->watchCard(CardNumber);
             const Reports reports(*watcher);
             const auto lookup = [&watched] { return watched->findControl(CardNumber, WaveVolumeControl, 0); };
             const std::int32_t before = lookup();
             for (int round = 1; round <= 2; ++round) {
                 // The driver takes the element away; meanwhile its value changes.
                 if (!putInPlace(removed, QByteArray(WaveVolumeControl) + '\n') || !QTest::qWaitFor([&lookup] { return lookup() < 0; })) {
                     std::puts("still there");
                     return;
                 }
                 const std::size_t reported = reports.changes.size();
                 const QByteArray value = QByteArray::number(30 + round);
                 if (!putInPlace(state, "MIXER\tWave Playback Volume\t0\t" + value + '\t' + value + '\n')
                     || !putInPlace(removed, QByteArray())) {
                     std::puts("not written");
                     return;
                 }
                 // Back: found by its name and reported, so that it is read again.
                 if (!QTest::qWaitFor([&] { return reports.mention(ControlRow::WaveVolume) && reports.mentioned(reported).contains(ControlRow::WaveVolume); })) {
                     std::puts("not reported");
                     return;
                 }
                 std::printf("round %d: %s, reads %d;", round, lookup() > 0 ? "found" : "lost",
                             readValue(*watched, WaveVolumeControl, RightIndex));
             }
             std::printf(" first lookup %s, %d losses\n", before > 0 ? "found" : "lost", reports.losses);
         }},
        // The test's folder, the backend's number and the folder that goes.
        {"loseTheCard",
         [](const QStringList &arguments) {
             const QString folder = arguments.value(0);
             const Backend backend = Backend(arguments.value(1).toInt());
             const QString gone = arguments.value(2);
             const std::unique_ptr<DriverInterface> watched = openCard(backend, folder);
             const std::unique_ptr<CardWatcher> watcher = watched->watchCard(CardNumber);
             const Reports reports(*watcher);
             // Written by another panel, which has ended since.
             if (writeValue(*openCard(backend, folder), MasterVolumeControl, LeftIndex, 9) != 0) {
                 std::puts("not written");
                 return;
             }
             if (!QTest::qWaitFor([&] { return reports.mention(ControlRow::MasterVolume); })) {
                 std::puts("no report");
                 return;
             }
             QDir(gone).removeRecursively();
             if (!QTest::qWaitFor([&] { return reports.losses > 0; })) {
                 std::puts("not lost");
                 return;
             }
             // Nothing is left to wake the panel: a gone card's descriptor may stay readable for ever.
             const EventCount events;
             for (int turn = 0; turn < QuietTurns; ++turn)
                 QCoreApplication::processEvents();
             const QList<QSocketNotifier *> notifiers = watcher->findChildren<QSocketNotifier *>();
             const bool asleep = std::none_of(notifiers.begin(), notifiers.end(), [](const QSocketNotifier *notifier) { return notifier->isEnabled(); });
             const int timers = timersOf(*watcher);
             std::printf("%d losses, %zu reports, %s, %s\n", reports.losses, reports.changes.size(), asleep ? "notifiers off" : "notifiers on",
                         events.count() == 0 && timers == 0
                             ? "at rest"
                             : qPrintable(QStringLiteral("woken %1 times in %2 turns, %3 timers").arg(events.count()).arg(QuietTurns).arg(timers)));
         }},
    });
}

QTEST_GUILESS_MAIN(CardWatchTest)

#include "CardWatchTest.moc"
