// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "store/ProfileStore.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/FileTree.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/ProgramRun.h"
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

// The window following its card while others change it: another panel on the
// simulated card, and amixer on the test plugin's SB Live! 5.1 over ALSA.
// Every call the window makes is recorded on the way to the card.
class FollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void followsAnotherPanelAndWritesNothingBack();
    void keepsALoadedLevelThatTheCardHolds();
    void followsAmixerOverAlsa();
    void keepsFollowingWhenTheDriverIsReinstalled_data();
    void keepsFollowingWhenTheDriverIsReinstalled();
    void oneSwitchShowsInBothBoxes_data();
    void oneSwitchShowsInBothBoxes();

private:
    QString simulatedStatePath() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
// What amixer, an ALSA client of its own, makes of a control.
void amixerSets(const char *control, const char *values)
{
    const ProgramRun amixer =
        runProgram(QStringLiteral("amixer"), {"-q", "-D", AlsaLiveDevice, "cset", QStringLiteral("name=%1").arg(control), values});
    QVERIFY2(amixer.finished && amixer.exitCode == 0, amixer.err.constData());
}
}

void FollowingTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void FollowingTest::init()
{
    // Runs before each test function and each data row, so no card state or log entry carries
    // over. The assignment deletes the folder of the row before.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("TARVENDOQUIL_TEST_CARD_STATE", QFile::encodeName(m_dir->filePath(QStringLiteral("live-card"))));
    qputenv("TARVENDOQUIL_TEST_CARD_WRITE_LOG", QFile::encodeName(m_dir->filePath(QStringLiteral("writes"))));
}

void FollowingTest::cleanup()
{
    // The folder itself stays until the next init() or the end of the test object; just the
    // variables that name it go here.
    qunsetenv("TARVENDOQUIL_TEST_CARD_STATE");
    qunsetenv("TARVENDOQUIL_TEST_CARD_WRITE_LOG");
}

QString FollowingTest::simulatedStatePath() const
{
    // Every simulated driver in a test gets this same path. It is what makes two of them, the
    // window's and another panel's, work on one card.
    return m_dir->filePath(QStringLiteral("tarvendoquil/simulated-card"));
}

void FollowingTest::followsAnotherPanelAndWritesNothingBack()
{
    const PanelFixture panel(std::make_unique<SimulatedDriver>(SimulatedTestVersion, simulatedStatePath()));
    TFormVolume &form = *panel.form;
    form.CheckBoxWFrontB->click(); // both sides at 100: nothing to write
    QVERIFY(form.PP.WFrontB);

    // This driver stands outside the fixture's recorder, so its writes never count among the
    // window's own, which have to stay empty to the end.
    SimulatedDriver other(SimulatedTestVersion, simulatedStatePath());
    QCOMPARE(writeValue(other, WaveVolumeControl, LeftIndex, 40), 0);
    QCOMPARE(writeValue(other, CDSwitchControl, RightIndex, SwitchOffValue), 0);

    // The change arrives through the event loop, so both controls are waited for. Once they show
    // it, the plain comparisons below can run at once.
    QTRY_COMPARE(form.TrackBarWFrontL->value(), 40);
    QTRY_VERIFY(!form.CheckBoxCDR->isChecked());
    QCOMPARE(form.EditWFrontL->text(), "40");
    QCOMPARE(int(form.PP.WFrontL), 40);
    QCOMPARE(int(form.PP.CDSwitchR), 0);
    // The linked partner stays, and so does the link.
    QCOMPARE(form.TrackBarWFrontR->value(), 100);
    QCOMPARE(int(form.PP.WFrontR), 100);
    QVERIFY(form.CheckBoxWFrontB->isChecked() && form.PP.WFrontB);
    QVERIFY(form.CheckBoxCDL->isChecked());
    // The flag has to be down again after the sliders were moved by the program. With no writes
    // recorded, the change from outside was taken over without being sent back.
    QCOMPARE(form.SettingAll, false);
    QVERIFY(panel.driver.writes().empty());
}

void FollowingTest::keepsALoadedLevelThatTheCardHolds()
{
    SimulatedDriver other(SimulatedTestVersion, simulatedStatePath());
    // The card starts at 60, so that the Load below, which leaves it at 100, changes the level.
    QCOMPARE(writeValue(other, WaveVolumeControl, LeftIndex, 60), 0);
    const PanelFixture panel(std::make_unique<SimulatedDriver>(SimulatedTestVersion, simulatedStatePath()));
    TFormVolume &form = *panel.form;
    // Above the slider's top of 100: the settings hold a number that neither the slider nor the
    // card can show.
    form.PP.WFrontL = 150;
    form.MenuItemSaveOnClick(nullptr);
    // The card holds 100 of it, as the slider shows.
    form.MenuItemLoadOnClick(nullptr);
    QCOMPARE(panel.driver.writes().size(), 20u);

    // The Load's own writes come back from the card before this one.
    QCOMPARE(writeValue(other, WaveLFEVolumeControl, MonoIndex, 7), 0);
    // This level serves as a marker: when 7 shows, the reports of the Load's writes have been
    // handled too, so the checks below see the final state without a fixed delay.
    QTRY_COMPARE(form.TrackBarWLFE->value(), 7);

    QCOMPARE(form.TrackBarWFrontL->value(), 100);
    QCOMPARE(form.EditWFrontL->text(), "100");
    // The card's report of 100 must not replace the 150 behind it, or the next Save would lose the
    // loaded level. The profile read below confirms that it does not.
    QCOMPARE(int(form.PP.WFrontL), 150);
    QCOMPARE(panel.driver.writes().size(), 20u);
    form.MenuItemSaveOnClick(nullptr);
    TMixerSettings saved{};
    qint32 length = sizeof saved;
    QVERIFY(QueryProfileData(ProfileApplication, ProfileKey, &saved, length));
    QCOMPARE(int(saved.WFrontL), 150);
}

void FollowingTest::followsAmixerOverAlsa()
{
    const PanelFixture panel(openAlsaTestCard(AlsaLiveDevice));
    TFormVolume &form = *panel.form;
    QCOMPARE(form.TrackBarMasterL->value(), 31); // as the card powers on
    QVERIFY(!form.CheckBoxCDL->isChecked() && !form.CheckBoxCDR->isChecked());

    amixerSets(MasterVolumeControl, "12,13");
    amixerSets(CDSwitchControl, "on");

    QTRY_COMPARE(form.TrackBarMasterR->value(), 13);
    QCOMPARE(form.TrackBarMasterL->value(), 12);
    QCOMPARE(form.EditMasterL->text(), "12");
    QCOMPARE(form.EditMasterR->text(), "13");
    QCOMPARE(int(form.PP.MasterL), 12);
    // The card's one CD switch shows in both boxes.
    QTRY_VERIFY(form.CheckBoxCDL->isChecked() && form.CheckBoxCDR->isChecked());
    QVERIFY(form.PP.CDSwitchL && form.PP.CDSwitchR);

    // amixer's two writes reached the card; none came from this process.
    QVERIFY(panel.driver.writes().empty());
    // The writes the plugin's card received, one line each: the writer's pid first.
    const QList<QByteArray> writes = linesOfFile(m_dir->filePath(QStringLiteral("writes")));
    QCOMPARE(writes.size(), 2);
    const QByteArray self = QByteArray::number(::getpid()) + '\t';
    QVERIFY2(std::none_of(writes.begin(), writes.end(), [&self](const QByteArray &line) { return line.startsWith(self); }),
             writes.join('\n').constData());
}

namespace
{
enum class Backend { Simulated, Alsa };
}

void FollowingTest::keepsFollowingWhenTheDriverIsReinstalled_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::newRow("simulated") << Backend::Simulated;
    QTest::newRow("alsa") << Backend::Alsa;
}

void FollowingTest::keepsFollowingWhenTheDriverIsReinstalled()
{
    QFETCH(Backend, backend);
    // Opens the same card anew at each call. The test needs it three times: for the window, for
    // the driver put in its place and for the other panel.
    const auto openCard = [&]() -> std::unique_ptr<DriverInterface> {
        if (backend == Backend::Simulated)
            return std::make_unique<SimulatedDriver>(SimulatedTestVersion, simulatedStatePath());
        return openAlsaTestCard(AlsaLiveDevice);
    };
    const PanelFixture panel(openCard());
    TFormVolume &form = *panel.form;
    // The card opened anew: the driver that made the window's watcher, and its
    // card, are destroyed, while the window keeps the watcher.
    const RecordingDriver &reopened = installRecordingDriver(openCard());

    const std::unique_ptr<DriverInterface> other = openCard();
    QCOMPARE(writeValue(*other, MasterVolumeControl, RightIndex, 7), 0);
    // Passes only if the watcher outlives the driver that made it and the window reads the new
    // level through the replacement.
    QTRY_COMPARE(form.TrackBarMasterR->value(), 7);
    QCOMPARE(form.EditMasterR->text(), "7");
    QCOMPARE(int(form.PP.MasterR), 7);
    // What changed was read through the driver in place now, and nothing written back.
    QVERIFY(std::any_of(reopened.calls.begin(), reopened.calls.end(),
                        [](const DriverCall &call) { return call.operation == DriverCall::GetValue; }));
    QVERIFY(reopened.writes().empty());
}

void FollowingTest::oneSwitchShowsInBothBoxes_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("other");
    QTest::newRow("left box") << "CheckBoxMasterL" << "CheckBoxMasterR";
    QTest::newRow("right box") << "CheckBoxMasterR" << "CheckBoxMasterL";
}

void FollowingTest::oneSwitchShowsInBothBoxes()
{
    QFETCH(QString, clicked);
    QFETCH(QString, other);
    const PanelFixture panel(openAlsaTestCard(AlsaLiveDevice));
    TFormVolume &form = *panel.form;
    QCheckBox *const box = form.findChild<QCheckBox *>(clicked);
    QCheckBox *const otherBox = form.findChild<QCheckBox *>(other);
    QVERIFY(!box->isChecked() && !otherBox->isChecked()); // the card's Master switch is off at power-on

    box->click();

    QTRY_VERIFY(otherBox->isChecked());
    QVERIFY(box->isChecked());
    QVERIFY(form.PP.MasterSwitchL && form.PP.MasterSwitchR);
    QCOMPARE(panel.driver.writes().size(), 1u);
    QCOMPARE(linesOfFile(m_dir->filePath(QStringLiteral("writes"))).size(), 1);
}

QTEST_MAIN(FollowingTest)

#include "FollowingTest.moc"
