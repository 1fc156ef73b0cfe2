// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedDriver.h"
#include "store/ProfileStore.h"
#include "tests/commands/CommandRuns.h"
#include "tests/mixer/SoundCards.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/SimulatedTestCard.h"
#include "tests/support/TestAlsaCards.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

// A running panel, offscreen in this process, shows what a --load of the built
// program writes to its card, on the simulated card and over ALSA, and writes
// nothing back.
class LoadFollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void followsALoadOnTheSimulatedCard();
    void followsALoadOverAlsa();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
// What the panel shows differs from both the simulated card's and the plugin's power-on values.
TMixerSettings storedRecord()
{
    // Keeps a panel open in the test process while the program runs as a child with --load on the
    // same card, then checks that the panel shows the new values without having written any
    // itself. The record goes into the profile file first, the panel is opened next, and only then
    // does the child run. This is done once over the simulated card and once over the ALSA test
    // plugin, with expectShown() judging both.
    TMixerSettings record{};
    record.MasterL = 9;
    record.MasterR = 10;
    record.MasterSwitchL = record.MasterSwitchR = 1;
    record.CDL = record.CDR = 4;
    record.WFrontL = 41;
    record.WFrontR = 42;
    record.WCenter = 55;
    record.WLFE = 66;
    record.EffectDepth = 3;
    record.Enable3D = 1;
    record.WFrontB = 1; // a link flag is no card value: the panel's stays as it is
    return record;
}

void storeRecord()
{
    const TMixerSettings record = storedRecord();
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, &record, sizeof record));
}

void expectShown(const TFormVolume &form)
{
    // Runs the event loop until the value arrives or the wait times out. As it is written last,
    // the other values can then be compared without waiting.
    QTRY_COMPARE(form.TrackBarEffectDepth->value(), 3); // the last write of the Load
    QCOMPARE(form.TrackBarMasterL->value(), 9);
    QCOMPARE(form.TrackBarMasterR->value(), 10);
    QCOMPARE(form.EditMasterR->text(), "10");
    QVERIFY(form.CheckBoxMasterL->isChecked() && form.CheckBoxMasterR->isChecked());
    QCOMPARE(form.TrackBarCDL->value(), 4);
    QCOMPARE(form.TrackBarWFrontL->value(), 41);
    QCOMPARE(form.EditWFrontR->text(), "42");
    QCOMPARE(form.TrackBarWCenter->value(), 55);
    QCOMPARE(form.TrackBarWLFE->value(), 66);
    QVERIFY(form.CheckBoxEnable3D->isChecked());
    // The stored record has this flag set to 1, yet the panel must not pick it up, since it
    // follows the card and not the profile.
    QVERIFY(!form.CheckBoxWFrontB->isChecked() && !form.PP.WFrontB);
    // The panel's settings record must follow as well, not just its widgets.
    QCOMPARE(int(form.PP.WFrontL), 41);
    QCOMPARE(form.SettingAll, false);
}
}

void LoadFollowingTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void LoadFollowingTest::init()
{
    // A fresh folder for each test; assigning it deletes the previous one with its card state and
    // log.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QFile::remove(testProfileFile());
    // Without a state file the simulated card starts from its power-on values, which the test
    // relies on before the load.
    QFile::remove(SimulatedDriver::defaultStateFilePath());
}

void LoadFollowingTest::cleanup()
{
    // Runs after a failed or skipped test too, so later tests and their child processes do not
    // inherit these paths.
    qunsetenv("TARVENDOQUIL_TEST_CARD_STATE");
    qunsetenv("TARVENDOQUIL_TEST_CARD_WRITE_LOG");
}

void LoadFollowingTest::followsALoadOnTheSimulatedCard()
{
    storeRecord();
    // The panel's card and the program's are the one simulated card of this test's runtime folder.
    const PanelFixture panel(std::make_unique<SimulatedDriver>(SimulatedTestVersion));
    TFormVolume &form = *panel.form;
    // Shows that the panel does not hold the record yet: the 41 expected later can come only from
    // the load.
    QCOMPARE(form.TrackBarWFrontL->value(), 100);

    const ProgramRun run = runCommand({"--load"});
    QVERIFY2(run.finished && run.exitCode == 0 && run.err.isEmpty(), run.err.constData());

    expectShown(form);
    // Following must be reading only; a panel that sent the shown values back to the card would be
    // caught here.
    QVERIFY(panel.driver.writes().empty());
}

void LoadFollowingTest::followsALoadOverAlsa()
{
    if (machineHasSoundCards())
        QSKIP("this machine has sound cards, which the tests leave alone");
    storeRecord();
    const QString state = m_dir->filePath(QStringLiteral("live-card"));
    const QString log = m_dir->filePath(QStringLiteral("writes"));
    // Set in this process before the card is opened, because the panel's side of the plugin runs
    // here. The child gets the same two paths through overAlsa(), which makes it one card for
    // both.
    qputenv("TARVENDOQUIL_TEST_CARD_STATE", QFile::encodeName(state));
    qputenv("TARVENDOQUIL_TEST_CARD_WRITE_LOG", QFile::encodeName(log));
    const PanelFixture panel(openAlsaTestCard(AlsaLiveDevice));
    TFormVolume &form = *panel.form;
    QCOMPARE(form.TrackBarMasterL->value(), 31); // as the card powers on

    const ProgramRun run = runCommand({"--load"}, overAlsa(AlsaLiveDevice, state, log));
    QVERIFY2(run.finished && run.exitCode == 0 && run.err.isEmpty(), run.err.constData());

    expectShown(form);
    QVERIFY(panel.driver.writes().empty());
    // All writers together made 20 writes, and the next check finds none under this process's pid,
    // so they all came from the child.
    QCOMPARE(writesLogged(log).size(), 20);
    QVERIFY(writesLogged(log, ::getpid()).empty());
}

QTEST_MAIN(LoadFollowingTest)

#include "LoadFollowingTest.moc"
