// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/AutostartEntry.h"
#include "commands/ProfileEntry.h"
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "state/SettingsRecord.h"
#include "store/ProfileStore.h"
#include "tests/commands/CommandRuns.h"
#include "tests/mixer/SoundCards.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/SimulatedTestCard.h"
#include "tests/support/TestAlsaCards.h"
#include "tests/support/Unprivileged.h"
#include "ui/UnitVolume.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The built program's commands without a display: --save, an outside change,
// --load, over the simulated card and over ALSA beside amixer; the presets; and
// the statuses and lines of every refusal, which leave card and profile as they
// were.
class ProfileCommandsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();

    void loadRestoresWhatSaveStoredOnTheSimulatedCard();
    void loadRestoresWhatSaveStoredOverAlsaInTheWindowsOrder();
    void presetsRoundTripBesideTheWindowsEntry();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void restoreAtLoginKeepsTheCard_data();
    void restoreAtLoginKeepsTheCard();
    void optionsChooseTheCard();
    void cardNamesAreBytes();
    void statusesTellWhatTheCardTook_data();
    void statusesTellWhatTheCardTook();
    void loadSaysWhatTheCardKeptOtherwise_data();
    void loadSaysWhatTheCardKeptOtherwise();
    void loadOnAStuckLockFails();
    void commandsFailWhereTheProfileCannotBeRead_data();
    void commandsFailWhereTheProfileCannotBeRead();
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
    void refusedSaveKeepsTheEntry_data();
    void refusedSaveKeepsTheEntry();
    void staleSideFileGoesWithTheNextSave();
    void listCardsWithoutADisplay_data();
    void listCardsWithoutADisplay();
    void helpAndManualPageDescribeTheCommands();

private:
    QString path(const char *name) const;

    // init() puts a new folder here before each test function and each data row, and the old one
    // goes with its files. A card state or write log reached through path() therefore starts out
    // missing in every row.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the asound.conf that initTestCase() writes. ALSA_CONFIG_PATH names that file for the
    // rest of the run, so the folder has to last as long as the test object, unlike m_dir, which
    // changes from row to row.
    QTemporaryDir m_alsaConfiguration;
};

namespace
{
// An SB Live! that lacks its CD switch, which the panel cannot run without.
constexpr char WithoutCDSwitchDevice[] = "tarvendoquil_live_without_cd_switch";
// No "ctl." block written in initTestCase() defines this name, so opening it fails. The expected
// messages below spell the name out in full and must be changed together with it.
constexpr char NoDevice[] = "tarvendoquil_nonexistent";
// The live card under a name that is no UTF-8 ("k", then 0xfc, Latin-1's ü).
constexpr char Latin1NamedDevice[] = "tarvendoquil_live_k\xfc" "che";

// A regular expression, not plain text: the first line may go on in any way up to its end, the
// second is fixed. It is appended to patterns after QRegularExpression::escape() has been applied
// to the literal part; escaping the sum would make "[^\n]*" literal.
const QString Usage = QStringLiteral("Usage: tarvendoquil [^\\n]*\\nTry \"tarvendoquil --help\" for more\\.\\n");

// What the simulated card holds, as amixerReadsTheCard shows a card.
QByteArrayList simulatedCard()
{
    // A driver of its own for each call, so that the values come from the state shared with the
    // program's runs and not from an object that was opened before the run under test.
    SimulatedDriver card(SimulatedTestVersion);
    QByteArrayList values;
    // Gives one element for each control, in the order of MixerControls, so two snapshots can be
    // compared with ==. With 100 on the left and 20 on the right, the element is "Wave Playback
    // Volume=100,20". Switches come out as numbers here too, where amixer's reading has "on" and
    // "off".
    for (const MixerControl &control : MixerControls) {
        QByteArrayList channels;
        for (int index = 0; index < control.channels; ++index)
            channels.append(QByteArray::number(readValue(card, control.name, index)));
        values.append(QByteArray(control.name) + '=' + channels.join(','));
    }
    return values;
}

// Stands in for another program that changes the card between two runs. The driver is gone when
// the function returns, so no card stays open in this process while the program works on the same
// state.
void setSimulated(const char *control, std::int32_t index, std::int32_t value)
{
    SimulatedDriver card(SimulatedTestVersion);
    QCOMPARE(writeValue(card, control, index, value), 0);
}

QString simulatedStateFile()
{
    return SimulatedDriver::defaultStateFilePath();
}

// The writes of the window's own Load of the profile, over the live card whose
// values are in state, logged in log: this process's lines there.
QByteArrayList writesOfTheWindowsLoad(const QString &state, const QString &log)
{
    // Both variables must be in this process's environment before openAlsaTestCard() below,
    // because here the card is opened in process and not by a run that is handed an environment
    // from overAlsa().
    qputenv("TARVENDOQUIL_TEST_CARD_STATE", QFile::encodeName(state));
    qputenv("TARVENDOQUIL_TEST_CARD_WRITE_LOG", QFile::encodeName(log));
    // Declared before the panel, so it is destroyed after it: the panel closes its card while the
    // variables still stand. They are then removed on every way out, and later tests in this
    // process don't inherit them.
    const auto unset = qScopeGuard([] {
        qunsetenv("TARVENDOQUIL_TEST_CARD_STATE");
        qunsetenv("TARVENDOQUIL_TEST_CARD_WRITE_LOG");
    });
    const PanelFixture panel(openAlsaTestCard(AlsaLiveDevice));
    panel.form->MenuItemLoadOnClick(nullptr);
    // The filter keeps this process's lines and the pid is cut from them, so the result can be
    // compared line by line with what a run of the program, under another pid, left in the log.
    return writesLogged(log, ::getpid());
}

// A file's bytes, or a null array when there is no file.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another writer's entry, put in through a copy of the file: QSettings on the
// profile itself would wait for the store's lock file, which stays in place.
void plantEntry(const QString &key, const QVariant &value)
{
    // Entries add up: each call starts from a copy of the present profile, so two calls in a row
    // leave both entries in the file. The temporary folder and its copy are deleted on return.
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("planted.ini"));
    // The result is not checked because the profile may not exist yet; init() removes it. The copy
    // is then missing as well, and QSettings creates it with the one planted entry.
    QFile::copy(testProfileFile(), copy);
    {
        // The block ends the life of the QSettings object before the file is copied back: its
        // destructor writes pending changes to disk. Without the block, the copy below could be
        // taken before the new entry is in it.
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // QFile::copy() does not overwrite, so the old profile has to go first. The first removal may
    // find nothing; the copy that follows is the step that must succeed.
    QFile::remove(testProfileFile());
    QVERIFY(QFile::copy(copy, testProfileFile()));
}

// The entry as the file on disk holds it now, read from a copy of the file of
// its own, so that no copy that Qt keeps in this process plays a part.
QVariant entryOnDisk(const QString &key)
{
    // The folder's name is new on each call, and with it the path given to QSettings, which shares
    // its parsed contents between objects that use the same file name. A fixed path could return
    // values from an earlier call.
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    if (!QFile::copy(testProfileFile(), copy))
        return {};
    // A missing file or key gives an invalid QVariant, whose toByteArray() is empty. Callers that
    // expect 38 bytes therefore fail on a missing entry without a check of their own.
    return QSettings(copy, QSettings::IniFormat).value(key);
}

// What success means for a command: it ended by itself, wrote nothing to stderr, returned 0 and
// printed exactly out, which is nothing by default. stderr is compared before the status, so that
// a failing run shows the program's own words and not just a number.
void expectDone(const ProgramRun &run, const QByteArray &out = {})
{
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
}

void skipWhereThereAreSoundCards()
{
    // The ALSA backend lists the kernel's cards too; no test may touch a real one.
    if (machineHasSoundCards())
        QSKIP("this machine has sound cards, which the tests leave alone");
}
}

// Runs once, before the first init(). It writes a configuration that includes the shared test
// configuration and adds two control devices: a live card without its CD switch, and a live card
// whose name holds the byte 0xfc.
void ProfileCommandsTest::initTestCase()
{
    useTestAlsaConfiguration();
    QVERIFY(m_alsaConfiguration.isValid());
    QFile configuration(m_alsaConfiguration.filePath(QStringLiteral("asound.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    // The "<...>" line includes the shared file, so devices such as AlsaLiveDevice stay available
    // beside the two added here. The "without" list takes the CD switch from the first device. Its
    // write_log comes from the environment, which lets refusalsChangeNothing() check that no write
    // reached it. The name with 0xfc stands in quotes as a key.
    configuration.write("<" + QFile::encodeName(testAlsaConfiguration()) + ">\n"
                        "ctl." + QByteArray(WithoutCDSwitchDevice) + " {\n"
                        "\ttype tarvendoquil_test\n\tshape live\n\twithout [ \"CD Playback Switch\" ]\n\tcard 1\n"
                        "\tid \"Live\"\n\tdriver \"EMU10K1\"\n\tname \"SB Live! 5.1 [SB0100]\"\n"
                        "\tlongname \"SB Live! 5.1 [SB0100] (rev.7, serial:0x80611102) at 0xe000, irq 17\"\n"
                        "\tmixername \"SigmaTel STAC9721,23\"\n"
                        "\twrite_log { @func getenv vars [ TARVENDOQUIL_TEST_CARD_WRITE_LOG ] default \"\" }\n"
                        "}\n"
                        "ctl.\"" + QByteArray(Latin1NamedDevice) + "\" {\n"
                        "\ttype tarvendoquil_test\n\tshape live\n\tcard 1\n"
                        "\tid \"Live\"\n\tdriver \"EMU10K1\"\n\tname \"SB Live! 5.1 [SB0100]\"\n"
                        "}\n");
    // Closing flushes the text to disk, which has to happen before any ALSA client is pointed at
    // the file.
    configuration.close();
    // Comes after useTestAlsaConfiguration(), so that this path is the one that stands for the
    // tests. The shared configuration is still read, through the include at the top of the file.
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(configuration.fileName()));
}

// Runs before every test function and every data row. It takes away all that a run may leave in
// the program's folders: the profile, the simulated card's state and the login entry. The removals
// are not checked, since after most rows one or another of these was not there to begin with.
void ProfileCommandsTest::init()
{
    QFile::remove(testProfileFile());
    QFile::remove(simulatedStateFile());
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart")).removeRecursively();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// For the files of one row. The same name, such as "live-card" or "writes", means a different file
// in the next row. A state file that doesn't exist yet means a card at its power-on values.
QString ProfileCommandsTest::path(const char *name) const
{
    return m_dir->filePath(QString::fromLatin1(name));
}

// A round trip by two processes: set values, --save, set others, --load, and compare the whole
// card with the snapshot taken before the save. The stored record is checked in between, so an
// error that save and load share, such as swapped sides, does not cancel itself out.
void ProfileCommandsTest::loadRestoresWhatSaveStoredOnTheSimulatedCard()
{
    setSimulated(MasterVolumeControl, LeftIndex, 12);
    setSimulated(MasterVolumeControl, RightIndex, 13);
    setSimulated(CDSwitchControl, RightIndex, SwitchOffValue);
    setSimulated(WaveVolumeControl, LeftIndex, 40);
    setSimulated(Switch3DControl, MonoIndex, SwitchOnValue);
    setSimulated(Depth3DControl, MonoIndex, 2);
    const QByteArrayList saved = simulatedCard();

    expectDone(runCommand({"--save"}));
    TMixerSettings stored{};
    // The length goes in as the size of the buffer that the query may fill. The fields are then
    // read from the struct, which is zero before, so the checks of 13 and 2 show that the entry
    // was really read.
    qint32 length = sizeof stored;
    QVERIFY(QueryProfileData(ProfileApplication, ProfileKey, &stored, length));
    QCOMPARE(int(stored.MasterR), 13);
    QCOMPARE(int(stored.CDSwitchR), 0);
    QCOMPARE(int(stored.EffectDepth), 2);
    // Read as the window's start reads the card: no link flag.
    QVERIFY(!stored.MasterB && !stored.CDB && !stored.AUXB && !stored.WFrontB && !stored.WRearB);

    // Some of these undo values set before the save. The LFE volume was left at its power-on value
    // until now, so the load must also bring back a control that nobody had touched when the
    // record was stored.
    setSimulated(MasterVolumeControl, LeftIndex, 0);
    setSimulated(CDSwitchControl, RightIndex, SwitchOnValue);
    setSimulated(WaveVolumeControl, LeftIndex, 100);
    setSimulated(WaveLFEVolumeControl, MonoIndex, 3);
    setSimulated(Switch3DControl, MonoIndex, SwitchOffValue);
    // Without this check, a --load that did nothing would pass the comparison below if the changes
    // above had not reached the card.
    QVERIFY(simulatedCard() != saved);

    expectDone(runCommand({"--load"}));
    QCOMPARE(simulatedCard(), saved);
}

void ProfileCommandsTest::loadRestoresWhatSaveStoredOverAlsaInTheWindowsOrder()
{
    skipWhereThereAreSoundCards();
    const QString state = path("live-card");
    const QString log = path("writes");
    const QProcessEnvironment alsa = overAlsa(AlsaLiveDevice, state, log);
    // Each call leaves one line in the write log, also where it sets two sides, as "12,13" does.
    // The seven calls here make the count of 7 that is checked after --save.
    amixerSets(alsa, AlsaLiveDevice, MasterVolumeControl, "12,13");
    amixerSets(alsa, AlsaLiveDevice, CDSwitchControl, "on");
    amixerSets(alsa, AlsaLiveDevice, WaveVolumeControl, "40,50");
    amixerSets(alsa, AlsaLiveDevice, WaveCenterVolumeControl, "33");
    amixerSets(alsa, AlsaLiveDevice, WaveSurroundVolumeControl, "70,71");
    amixerSets(alsa, AlsaLiveDevice, Switch3DControl, "on");
    amixerSets(alsa, AlsaLiveDevice, Depth3DControl, "2");
    const QByteArrayList saved = amixerReadsTheCard(alsa, AlsaLiveDevice);

    expectDone(runCommand({"--save"}, alsa));
    QVERIFY(writesLogged(log).size() == 7); // amixer's: the save wrote nothing

    // Used before each of the two loads, so that both start from the same card. If the second
    // started from what the first had restored, a panel that skips unchanged values could write
    // less, and the comparison would say nothing about the order.
    const auto changeTheCard = [&] {
        amixerSets(alsa, AlsaLiveDevice, MasterVolumeControl, "0,31");
        amixerSets(alsa, AlsaLiveDevice, CDSwitchControl, "off");
        amixerSets(alsa, AlsaLiveDevice, WaveVolumeControl, "1,2");
        amixerSets(alsa, AlsaLiveDevice, WaveLFEVolumeControl, "9");
        amixerSets(alsa, AlsaLiveDevice, Switch3DControl, "off");
        amixerSets(alsa, AlsaLiveDevice, Depth3DControl, "0");
    };
    changeTheCard();
    QVERIFY(amixerReadsTheCard(alsa, AlsaLiveDevice) != saved);
    // Removed after the changes and before the load: amixer's lines would otherwise be counted
    // with the program's, and the 20 below stands for the load's writes alone.
    QVERIFY(QFile::remove(log));

    expectDone(runCommand({"--load"}, alsa));
    QCOMPARE(amixerReadsTheCard(alsa, AlsaLiveDevice), saved);
    const QByteArrayList loaded = writesLogged(log);
    // A load writes value by value, left and right separately, which makes 20 lines for the twelve
    // controls. amixer's lines above cover both sides at once, so the two counts cannot be
    // compared.
    QCOMPARE(loaded.size(), 20);

    // The window's own Load of the same entry, from the same card, writes the same, in the same order.
    changeTheCard();
    QVERIFY(QFile::remove(log));
    QCOMPARE(writesOfTheWindowsLoad(state, log), loaded);
    // Counted without a pid this time. As the window's writes were just found equal to the 20 of
    // the load, a total of 20 means that no other process wrote to the card meanwhile.
    QCOMPARE(writesLogged(log).size(), 20);
}

void ProfileCommandsTest::presetsRoundTripBesideTheWindowsEntry()
{
    // The three entries are saved from a card that changes step by step: first the wave volume
    // 30,31, then also the surround volume and the Master switch, then also the CD volume. Each
    // snapshot differs from the others, so loading the wrong entry would show.
    setSimulated(WaveVolumeControl, LeftIndex, 30);
    setSimulated(WaveVolumeControl, RightIndex, 31);
    expectDone(runCommand({"--save", "--preset", "Head phones"}));
    const QByteArrayList headphones = simulatedCard();

    setSimulated(WaveSurroundVolumeControl, LeftIndex, 90);
    setSimulated(MasterSwitchControl, LeftIndex, SwitchOffValue);
    expectDone(runCommand({"--save", "--preset", "Speakers"}));
    const QByteArrayList speakers = simulatedCard();

    setSimulated(CDVolumeControl, LeftIndex, 3);
    expectDone(runCommand({"--save"}));
    const QByteArrayList values = simulatedCard();
    // Kept as raw bytes. The end of the test compares them again, after three loads, a deletion
    // and a refused load, none of which may rewrite the window's entry.
    const QByteArray valuesEntry = entryOnDisk(ProfileKey).toByteArray();
    QCOMPARE(valuesEntry.size(), 38);

    // Each in the group of presets, the same 38-byte value.
    QCOMPARE(entryOnDisk(QStringLiteral("Presets/Speakers")).toByteArray().size(), 38);
    QCOMPARE(entryOnDisk(QStringLiteral("Presets/Head phones")).toByteArray().size(), 38);
    // A key that no command line could name, from another writer, is no preset.
    plantEntry(QStringLiteral("Presets/a;b"), unusualRecord());
    expectDone(runCommand({"--presets"}), "Head phones\nSpeakers\n");

    // The card holds the state of the last save here, and each of the three loads asks for another
    // state than the one before. Loading the window's entry first would compare a card that was
    // right already.
    expectDone(runCommand({"--load", "--preset", "Speakers"}));
    QCOMPARE(simulatedCard(), speakers);
    expectDone(runCommand({"--load", "--preset", "Head phones"}));
    QCOMPARE(simulatedCard(), headphones);
    expectDone(runCommand({"--load"}));
    QCOMPARE(simulatedCard(), values);

    expectDone(runCommand({"--delete-preset", "Speakers"}));
    expectDone(runCommand({"--presets"}), "Head phones\n");
    // Once deleted, the name is refused like one that was never saved: status 1 and a line that
    // names the preset. The deletion itself was silent.
    const ProgramRun gone = runCommand({"--load", "--preset", "Speakers"});
    QCOMPARE(gone.exitCode, 1);
    QCOMPARE(gone.err, "tarvendoquil: nothing loaded: the profile has no 38-byte preset \"Speakers\"\n");
    // The window's entry is as the last --save left it.
    QCOMPARE(entryOnDisk(ProfileKey).toByteArray(), valuesEntry);
}

// What the profile holds before the run. A valid entry is a byte array of 38 bytes; the sizes of
// 37 and 39 lie just on either side. PresetAsText has the right length, 38 characters, but is
// stored as text, so the type of the value is tested apart from its length.
enum class Planted { Nothing, Values, ValuesOf37Bytes, PresetOf39Bytes, PresetAsText };

// Two statuses run through the table. 1 means that the command was understood but could not be
// done: no entry, no preset, no card. 2 means that the options or TARVENDOQUIL_DRIVER make no
// sense; except for the variable's row, the usage lines follow the message.
void ProfileCommandsTest::refusalsChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("card"); // over ALSA: the device TARVENDOQUIL_CARD names
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err"); // a pattern for the whole of stderr

    // The messages are literal text with dots, quotes and brackets, which escape() keeps from
    // acting as pattern characters. Where a message is left open in part, as in the row "two
    // commands", the row writes its own pattern with "[^\n]*".
    const QString noValues = QRegularExpression::escape("tarvendoquil: nothing loaded: the profile has no 38-byte entry \"Values\"\n");
    const QString noSpeakers = QRegularExpression::escape("tarvendoquil: nothing loaded: the profile has no 38-byte preset \"Speakers\"\n");
    const QString badName =
        QRegularExpression::escape("tarvendoquil: a preset name is 1 to 64 ASCII letters (A–Z, a–z), digits, spaces, \"_\", \"-\" or \".\"\n") + Usage;
    // The driver column becomes TARVENDOQUIL_DRIVER for the run. Most rows use the simulated card,
    // so they also run on machines with sound cards; the rows over ALSA and those that choose no
    // driver call skipWhereThereAreSoundCards().
    const QString simulated = QStringLiteral("simulated");
    const QString alsa = QStringLiteral("alsa");
    const QString none;

    QTest::newRow("--load, no entry") << QStringList{"--load"} << Planted::Nothing << simulated << none << 1 << noValues;
    QTest::newRow("--load, an entry of 37 bytes") << QStringList{"--load"} << Planted::ValuesOf37Bytes << simulated << none << 1 << noValues;
    QTest::newRow("--load --preset, no preset") << QStringList{"--load", "--preset", "Speakers"} << Planted::Values << simulated << none
                                                << 1 << noSpeakers;
    QTest::newRow("--load --preset, a preset of 39 bytes")
        << QStringList{"--load", "--preset", "Speakers"} << Planted::PresetOf39Bytes << simulated << none << 1 << noSpeakers;
    QTest::newRow("--load --preset, a preset as text")
        << QStringList{"--load", "--preset", "Speakers"} << Planted::PresetAsText << simulated << none << 1 << noSpeakers;
    QTest::newRow("--load, no entry, over ALSA: the card is not opened")
        << QStringList{"--load"} << Planted::Nothing << alsa << QString(AlsaLiveDevice) << 1 << noValues;
    QTest::newRow("--delete-preset, no such preset")
        << QStringList{"--delete-preset", "Speakers"} << Planted::Values << simulated << none << 1
        << QRegularExpression::escape("tarvendoquil: the profile has no preset \"Speakers\"\n");
    // With nothing chosen and no SB Live!, a command touches no card and no file.
    const QString noSBLive = QRegularExpression::escape(
        "tarvendoquil: no SB Live! 5.1 found (no ALSA card with driver EMU10K1; ALSA cards: none); --card or TARVENDOQUIL_CARD "
        "chooses an ALSA card, --driver simulated or TARVENDOQUIL_DRIVER=simulated the simulated card\n");
    // The profile holds a good entry in these three rows, so the missing card is the reason for
    // the refusal and not a missing entry. The message is the same for all three commands.
    QTest::newRow("--load, no SB Live!, nothing chosen") << QStringList{"--load"} << Planted::Values << QString() << none << 1 << noSBLive;
    QTest::newRow("--save, no SB Live!, nothing chosen") << QStringList{"--save"} << Planted::Values << QString() << none << 1 << noSBLive;
    QTest::newRow("--restore-at-login on, no SB Live!, nothing chosen")
        << QStringList{"--restore-at-login", "on"} << Planted::Values << QString() << none << 1 << noSBLive;
    QTest::newRow("--driver, neither") << QStringList{"--load", "--driver", "oss"} << Planted::Values << simulated << none << 2
                                       << "tarvendoquil: --driver takes \"alsa\" or \"simulated\"\\n" + Usage;
    QTest::newRow("--card twice") << QStringList{"--load", "--card", "1", "--card", "2"} << Planted::Values << simulated << none << 2
                                  << "tarvendoquil: --card is given more than once\\n" + Usage;
    QTest::newRow("--card empty") << QStringList{"--save", "--card", ""} << Planted::Values << simulated << none << 2
                                  << "tarvendoquil: --card needs a value\\n" + Usage;
    QTest::newRow("--card with --driver simulated")
        << QStringList{"--load", "--card", AlsaLiveDevice, "--driver", "simulated"} << Planted::Values << simulated << none << 2
        << "tarvendoquil: --card names an ALSA card, which --driver simulated does not drive\\n" + Usage;
    QTest::newRow("--restore-at-login on, nothing to restore")
        << QStringList{"--restore-at-login", "on"} << Planted::Nothing << simulated << none << 1
        << QRegularExpression::escape("tarvendoquil: nothing to restore at login: the profile has no 38-byte entry \"Values\"\n");

    // A name has 1 to 64 characters. This row and the next lie just outside, with 0 and with 65;
    // the rows after them have a permitted length but one character that is not in the list.
    QTest::newRow("empty name") << QStringList{"--save", "--preset", ""} << Planted::Values << simulated << none << 2 << badName;
    QTest::newRow("65 characters") << QStringList{"--save", "--preset", QString(65, 'a')} << Planted::Values << simulated << none << 2
                                   << badName;
    QTest::newRow("a slash, which would make a group")
        << QStringList{"--load", "--preset", "Head/phones"} << Planted::Values << simulated << none << 2 << badName;
    QTest::newRow("a letter beyond ASCII") << QStringList{"--save", "--preset", "Kopfhörer"} << Planted::Values << simulated << none << 2
                                           << badName;
    QTest::newRow("a line end") << QStringList{"--save", "--preset", "a\nb"} << Planted::Values << simulated << none << 2 << badName;
    QTest::newRow("a quote, on the autostart entry's command line")
        << QStringList{"--restore-at-login", "on", "--preset", "a\"b"} << Planted::Values << simulated << none << 2 << badName;
    QTest::newRow("--delete-preset with a bad name")
        << QStringList{"--delete-preset", "x;y"} << Planted::Values << simulated << none << 2 << badName;
    QTest::newRow("--preset twice") << QStringList{"--load", "--preset", "A", "--preset", "B"} << Planted::Values << simulated << none << 2
                                    << "tarvendoquil: --preset is given more than once\\n" + Usage;
    // --preset is refused both with no command and with a command that has no use for it, as with
    // "off" in the next row, instead of being ignored. The two rows expect the same line.
    QTest::newRow("--preset alone") << QStringList{"--preset", "Speakers"} << Planted::Values << simulated << none << 2
                                    << "tarvendoquil: --preset goes with --load, --save or --restore-at-login on\\n" + Usage;
    QTest::newRow("--preset with --restore-at-login off")
        << QStringList{"--restore-at-login", "off", "--preset", "Speakers"} << Planted::Values << simulated << none << 2
        << "tarvendoquil: --preset goes with --load, --save or --restore-at-login on\\n" + Usage;
    QTest::newRow("two commands") << QStringList{"--load", "--save"} << Planted::Values << simulated << none << 2
                                  << "tarvendoquil: --load, --save, [^\\n]* go one at a time\\n" + Usage;
    QTest::newRow("--restore-at-login neither on nor off")
        << QStringList{"--restore-at-login", "maybe"} << Planted::Values << simulated << none << 2
        << "tarvendoquil: --restore-at-login takes \"on\" or \"off\"[^\\n]*\\n" + Usage;
    QTest::newRow("an argument after a command") << QStringList{"--presets", "all"} << Planted::Values << simulated << none << 2
                                                 << "tarvendoquil: unexpected argument \"all\"\\n" + Usage;
    // The fault lies in the environment and not on the command line: the status is 2 as for a bad
    // option, but no usage lines follow.
    QTest::newRow("--load, unknown driver") << QStringList{"--load"} << Planted::Values << QString("bogus") << none << 2
                                            << "tarvendoquil: TARVENDOQUIL_DRIVER is \"bogus\"[^\\n]*\\n";

    const QString noCard = QRegularExpression::escape(
        "tarvendoquil: TARVENDOQUIL_CARD=\"tarvendoquil_nonexistent\": no ALSA card has this number or id, and the control device "
        "tarvendoquil_nonexistent cannot be opened: No such file or directory (alsa-lib: Invalid CTL tarvendoquil_nonexistent); "
        "ALSA cards: none\n");
    // Two lines are expected for one cause, both naming the missing switch: the first also names
    // the card, the second is the general refusal. The pattern covers the whole of stderr, so both
    // must come, in this order.
    const QString noCDSwitch = QRegularExpression::escape(
        "tarvendoquil: card 1 Live \"SB Live! 5.1 [SB0100]\" has no control \"CD Playback Switch\"; the panel cannot run without it\n"
        "tarvendoquil: \"CD Playback Switch\" is missing on the card; the panel cannot run without it\n");
    QTest::newRow("--load, a card that does not open") << QStringList{"--load"} << Planted::Values << alsa << QString(NoDevice) << 1 << noCard;
    QTest::newRow("--save, a card that does not open") << QStringList{"--save"} << Planted::Values << alsa << QString(NoDevice) << 1 << noCard;
    QTest::newRow("--load, a card without a switch")
        << QStringList{"--load"} << Planted::Values << alsa << QString(WithoutCDSwitchDevice) << 1 << noCDSwitch;
    QTest::newRow("--save --preset, a card without a switch")
        << QStringList{"--save", "--preset", "Speakers"} << Planted::Values << alsa << QString(WithoutCDSwitchDevice) << 1 << noCDSwitch;
}

// The order matters: plant the entry, give the simulated card a value, take the snapshots, run,
// compare. Whatever the row refuses, the profile, the simulated state, the ALSA card and the
// autostart folder must be as they were.
void ProfileCommandsTest::refusalsChangeNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(Planted, planted);
    QFETCH(QString, driver);
    QFETCH(QString, card);
    QFETCH(int, status);
    QFETCH(QString, err);
    if (driver == "alsa")
        skipWhereThereAreSoundCards();

    // Each case starts from no profile at all, since init() removed it. In the 39-byte case one
    // byte is added to a good record, and in the 37-byte case one is cut off, so length is the one
    // thing wrong with them.
    switch (planted) {
    case Planted::Nothing:
        break;
    case Planted::Values:
        plantEntry(ProfileKey, unusualRecord());
        break;
    case Planted::ValuesOf37Bytes:
        plantEntry(ProfileKey, unusualRecord().left(37));
        break;
    case Planted::PresetOf39Bytes:
        plantEntry(QStringLiteral("Presets/Speakers"), unusualRecord() + 'x');
        break;
    case Planted::PresetAsText:
        plantEntry(QStringLiteral("Presets/Speakers"), QString(38, 'a'));
        break;
    }
    // Writes the simulated card's state file, which init() had removed. The later comparison then
    // has real contents to compare, and a run that reset or rewrote the card would show.
    setSimulated(WaveLFEVolumeControl, MonoIndex, 5);
    const QByteArray profile = contents(testProfileFile());
    const QByteArray simulated = contents(simulatedStateFile());
    const QString log = path("writes");
    QProcessEnvironment environment = card.isEmpty() ? withoutDisplay() : overAlsa(card, path("live-card"), log);
    // Set after both kinds of environment, so that the row's driver replaces whatever
    // withoutDisplay() or overAlsa() chose.
    environment.insert(QStringLiteral("TARVENDOQUIL_DRIVER"), driver);
    // With no driver named, the program looks for an SB Live! among the machine's own cards, so
    // these rows too must keep away from a machine that has any.
    if (driver.isEmpty())
        skipWhereThereAreSoundCards();

    const ProgramRun run = runCommand(arguments, environment);

    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, status);
    QCOMPARE(run.out, QByteArray());
    const QString said = QString::fromLocal8Bit(run.err);
    // The anchored pattern must match all of stderr, from the first character to the last. An
    // additional line, before or after the expected one, fails the row.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(said).hasMatch(), qPrintable(said));
    QCOMPARE(contents(testProfileFile()), profile);
    QCOMPARE(contents(simulatedStateFile()), simulated);
    // The log comes into being with the first write, so its absence shows that the ALSA card
    // received none. If it does exist, its lines become the failure message.
    QVERIFY2(!QFileInfo::exists(log), contents(log).constData());
    // The folder itself must be missing, not just the entry: a refused --restore-at-login on must
    // stop before it creates anything.
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart"));
}

// What the desktop runs at login, from the entry's Exec.
QStringList loginCommand()
{
    // Returns an empty list when the entry is missing, has no Exec line or has one that
    // execArguments() cannot read. The caller's comparison with the full command then fails and
    // shows the list.
    QFile entry(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/tarvendoquil-restore.desktop"));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : entry.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return execArguments(line.mid(5)).value_or(QStringList());
    return {};
}

// The entry that --restore-at-login on writes drives the card that the run
// drove, at a login whose environment names no card or asks for the
// simulated card.
void ProfileCommandsTest::restoreAtLoginKeepsTheCard_data()
{
    QTest::addColumn<bool>("byOption"); // the card named by --card, else by TARVENDOQUIL_CARD
    QTest::addColumn<QString>("session"); // TARVENDOQUIL_DRIVER of the runs and of the login; empty: unset
    QTest::newRow("TARVENDOQUIL_CARD") << false << QString();
    QTest::newRow("--card") << true << QString();
    QTest::newRow("--card in a session of the simulated card") << true << QStringLiteral("simulated");
}

// Two environments are in play. alsa is that of the commands typed by the user, login is that of
// the desktop later, without TARVENDOQUIL_CARD. The entry must carry the choice of card from the
// first to the second by itself.
void ProfileCommandsTest::restoreAtLoginKeepsTheCard()
{
    QFETCH(bool, byOption);
    QFETCH(QString, session);
    skipWhereThereAreSoundCards();
    const QString state = path("live-card");
    QProcessEnvironment alsa = overAlsa(AlsaLiveDevice, state, path("writes"));
    amixerSets(alsa, AlsaLiveDevice, MasterVolumeControl, "12,13");
    amixerSets(alsa, AlsaLiveDevice, WaveVolumeControl, "40,50");
    amixerSets(alsa, AlsaLiveDevice, Switch3DControl, "on");
    const QByteArrayList saved = amixerReadsTheCard(alsa, AlsaLiveDevice);
    QStringList cardOption;
    // A copy of alsa, so the variables that name the test card's state and log remain in it; just
    // the program's own two choices are taken out. The command at login thus reaches the same test
    // card, once it is told the card's name.
    QProcessEnvironment login = alsa;
    login.remove(QStringLiteral("TARVENDOQUIL_CARD"));
    login.remove(QStringLiteral("TARVENDOQUIL_DRIVER"));
    if (!session.isEmpty())
        login.insert(QStringLiteral("TARVENDOQUIL_DRIVER"), session);
    // With the card named by --card, the typed commands must not get it from the environment as
    // well, or the row would pass even if the option were ignored. So they run in the login
    // environment, in the last row with TARVENDOQUIL_DRIVER=simulated.
    if (byOption) {
        alsa = login;
        cardOption = QStringList{"--card", AlsaLiveDevice};
    }
    expectDone(runCommand(QStringList{"--save", "--preset", "Real"} + cardOption, alsa));
    expectDone(runCommand(QStringList{"--restore-at-login", "on", "--preset", "Real"} + cardOption, alsa));
    const QStringList command = loginCommand();
    // The entry names both driver and card, whichever way the card was chosen. In the last row
    // this is what counts: the session asks for the simulated card, and "--driver alsa" on the
    // command line overrides that.
    QCOMPARE(command, (QStringList{"tarvendoquil", "--load", "--driver", "alsa", "--card", AlsaLiveDevice, "--preset", "Real"}));
    expectDone(runCommand({"--restore-at-login"}, alsa),
               "on: at login, tarvendoquil --load loads the preset \"Real\" onto the card \"" + QByteArray(AlsaLiveDevice) + "\"\n");

    amixerSets(alsa, AlsaLiveDevice, MasterVolumeControl, "0,0");
    amixerSets(alsa, AlsaLiveDevice, Switch3DControl, "off");
    // The first element is the program's name, which runCommand() supplies by itself, hence
    // mid(1). The card was changed just before, so the values come back only if this command
    // really loads onto the right card.
    expectDone(runCommand(command.mid(1), login));
    QCOMPARE(amixerReadsTheCard(alsa, AlsaLiveDevice), saved);
}

// Where no SB Live! is found, a command asked for the simulated card by its
// option works on it; the window takes --card before it opens any display.
void ProfileCommandsTest::optionsChooseTheCard()
{
    skipWhereThereAreSoundCards();
    QProcessEnvironment nothingChosen = withoutDisplay();
    // Without this, the environment would already choose the simulated card and the --driver
    // option would prove nothing.
    nothingChosen.remove(QStringLiteral("TARVENDOQUIL_DRIVER"));
    setSimulated(WaveLFEVolumeControl, MonoIndex, 7);
    // The LFE volume is saved as 7, then set to 70. Reading 7 at the end shows that both the save
    // and the load went to the simulated card.
    expectDone(runCommand({"--save", "--driver", "simulated"}, nothingChosen));
    setSimulated(WaveLFEVolumeControl, MonoIndex, 70);
    expectDone(runCommand({"--load", "--driver", "simulated"}, nothingChosen));
    SimulatedDriver card(SimulatedTestVersion);
    QCOMPARE(readValue(card, WaveLFEVolumeControl, MonoIndex), 7);

    // --card names an ALSA card, also where TARVENDOQUIL_DRIVER asks for the simulated card.
    const QProcessEnvironment simulated = withoutDisplay();
    // No command is given, so these runs would open the window. There is no display, yet the one
    // complaint is about the card: the card is looked up first. The second form has --card alone,
    // against an environment that asks for the simulated card.
    for (const QStringList &window : {QStringList{"--card", NoDevice, "--driver", "alsa"}, QStringList{"--card", NoDevice}}) {
        const ProgramRun run = runCommand(window, simulated);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("tarvendoquil: --card \"tarvendoquil_nonexistent\": no ALSA card has this number or id, and the "
                                     "control device tarvendoquil_nonexistent cannot be opened: No such file or directory (alsa-lib: "
                                     "Invalid CTL tarvendoquil_nonexistent); ALSA cards: none\n"));
    }
}

// A card's name is bytes, on the command line as in TARVENDOQUIL_CARD, and
// need not be UTF-8; but only a name that a desktop entry can carry as it is
// goes into the login entry. The name reaches the program through sh, since
// no QString holds such a byte.
void ProfileCommandsTest::cardNamesAreBytes()
{
    skipWhereThereAreSoundCards();
    // The entry must exist, since --restore-at-login on refuses a profile with nothing to restore;
    // the refusal expected further down is about the card's name.
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, unusualRecord().constData(), 38));
    QProcessEnvironment environment = withoutDisplay();
    environment.remove(QStringLiteral("TARVENDOQUIL_DRIVER"));
    // sh -c takes the argument after the script as $0, so "$0" is the program's path and needs no
    // quoting inside the script. exec puts the program in the shell's place, and the status that
    // comes back is the program's own. Octal 374 is 3*64 + 7*8 + 4 = 252, which is 0xfc.
    const auto run = [&](const QString &command) {
        // Latin1NamedDevice, in octal.
        const QString printf = QStringLiteral("CARD=$(printf 'tarvendoquil_live_k\\374che'); ");
        return runProgram(QStringLiteral("sh"), {"-c", printf + command, programPath()}, environment, 20000);
    };
    const QByteArray listed = "* card 1 Live, driver EMU10K1, name \"SB Live! 5.1 [SB0100]\": has the panel's twelve controls; the panel "
                              "starts on it\n";
    // The same name by three routes: the variable, --card with a separate value, and --card= in
    // one argument. All must give the same listing; a route that decoded the bytes as UTF-8 would
    // lose the 0xfc and find no card.
    expectDone(run(QStringLiteral("TARVENDOQUIL_CARD=\"$CARD\" exec \"$0\" --list-cards")), listed);
    expectDone(run(QStringLiteral("exec \"$0\" --list-cards --card \"$CARD\"")), listed);
    expectDone(run(QStringLiteral("exec \"$0\" --list-cards --card=\"$CARD\"")), listed);

    const QByteArray refused = "tarvendoquil: cannot write the autostart entry \""
        + QFile::encodeName(qEnvironmentVariable("XDG_CONFIG_HOME")) + "/autostart/tarvendoquil-restore.desktop\": the card's name holds a "
                                "control character or a byte beyond ASCII, which the entry's command line cannot hold\n";
    // Refused both when the name comes from the variable and when it comes from --card. Naming the
    // card and driving it works, as the listings above show; what fails is the writing of a
    // desktop entry.
    for (const QString &command : {QStringLiteral("TARVENDOQUIL_CARD=\"$CARD\" exec \"$0\" --restore-at-login on"),
                                   QStringLiteral("TARVENDOQUIL_DRIVER=simulated exec \"$0\" --restore-at-login on --card \"$CARD\"")}) {
        const ProgramRun on = run(command);
        QVERIFY2(on.finished, on.err.constData());
        QCOMPARE(on.err, refused);
        QCOMPARE(on.exitCode, 1);
        QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/tarvendoquil-restore.desktop"));
    }
}

// --load tells whether the card kept the record; --save stores nothing that was not read.
void ProfileCommandsTest::statusesTellWhatTheCardTook_data()
{
    // Each failure is a line for the test plugin: the operation, the control's name and the error
    // to return. The last two rows fail the reading of a switch and expect a second line from the
    // program, whereas an unreadable volume gives one line.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("failures"); // what the plugin's card fails
    QTest::addColumn<QByteArray>("err");
    const QByteArray card = "tarvendoquil: the ALSA card " + QByteArray(AlsaLiveDevice);
    QTest::newRow("--load, two writes refused")
        << QStringList{"--load"} << QByteArrayList{"write Master Playback Volume EPERM", "write CD Playback Switch EBUSY"}
        << card + ": cannot write \"Master Playback Volume\": Operation not permitted\n" + card
            + ": cannot write \"CD Playback Switch\": Device or resource busy\n";
    QTest::newRow("--save, a volume that cannot be read")
        << QStringList{"--save"} << QByteArrayList{"read Master Playback Volume EIO"}
        << card + ": cannot read \"Master Playback Volume\": Input/output error\n";
    QTest::newRow("--save, a switch that cannot be read")
        << QStringList{"--save"} << QByteArrayList{"read CD Playback Switch EIO"}
        << card + ": cannot read \"CD Playback Switch\": Input/output error\n"
            "tarvendoquil: cannot read \"CD Playback Switch\" at value index 0: Input/output error; the panel cannot run without it\n";
    QTest::newRow("--load, a switch that cannot be read: nothing written")
        << QStringList{"--load"} << QByteArrayList{"read CD Playback Switch EIO"}
        << card + ": cannot read \"CD Playback Switch\": Input/output error\n"
            "tarvendoquil: cannot read \"CD Playback Switch\" at value index 0: Input/output error; the panel cannot run without it\n";
}

void ProfileCommandsTest::statusesTellWhatTheCardTook()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, failures);
    QFETCH(QByteArray, err);
    skipWhereThereAreSoundCards();
    QProcessEnvironment alsa = overAlsa(AlsaLiveDevice, path("live-card"), path("writes"));
    // These values differ from the record's on purpose: Master 31,31 against 5,6 and the wave
    // volume 60,61 against 20,21. What the card holds at the end tells which writes took effect.
    amixerSets(alsa, AlsaLiveDevice, MasterVolumeControl, "31,31");
    amixerSets(alsa, AlsaLiveDevice, WaveVolumeControl, "60,61");
    TMixerSettings record{};
    record.MasterL = 5;
    record.MasterR = 6;
    record.CDSwitchL = record.CDSwitchR = 1;
    record.WFrontL = 20;
    record.WFrontR = 21;
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, &record, sizeof record));
    const QByteArray profile = contents(testProfileFile());
    QFile failing(path("failures"));
    QVERIFY(failing.open(QIODevice::WriteOnly));
    failing.write(failures.join('\n') + '\n');
    failing.close();
    // Added after amixer has set the card up, and taken out again before amixer reads it.
    // Otherwise the planned failures would hit amixer too.
    alsa.insert(QStringLiteral("TARVENDOQUIL_TEST_CARD_FAILURES"), failing.fileName());
    // amixer's two lines go, so the count at the end is that of the run alone.
    QVERIFY(QFile::remove(path("writes")));

    const ProgramRun run = runCommand(arguments, alsa);

    QVERIFY(run.finished);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(contents(testProfileFile()), profile);
    alsa.remove(QStringLiteral("TARVENDOQUIL_TEST_CARD_FAILURES"));
    const QByteArrayList card = amixerReadsTheCard(alsa, AlsaLiveDevice);
    // True in the first row alone. In the others the card could not be read or the command was
    // --save, and in both cases nothing may have been written.
    const bool loadWrote = arguments == QStringList{"--load"} && failures.first().startsWith("write");
    // The writes that the card took are there; the refused one left the card as it was.
    QVERIFY2(card.contains(loadWrote ? "Wave Playback Volume=20,21" : "Wave Playback Volume=60,61"), card.join(' ').constData());
    // Holds in every row, for different reasons: where --load wrote, the write of the Master
    // volume was refused, and in the other rows no write was made.
    QVERIFY2(card.contains("Master Playback Volume=31,31"), card.join(' ').constData());
    // A full load makes 20 writes, and the log still has 20 when two of them are refused. So the
    // log counts attempts, and --load goes on to the end after a failure instead of stopping at
    // the first.
    QCOMPARE(writesLogged(path("writes")).size(), loadWrote ? 20 : 0);
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart"));
}

namespace
{
// Levels in every control's range, every switch on, the wave front's sides apart.
TMixerSettings recordEveryCardKeeps()
{
    // The base for the records below, of which a card keeps every value: 10 lies in the range of
    // each level but the depth, which ends at 3 and gets 1. Any line that --load prints is then
    // due to the fields a row changes.
    TMixerSettings record{};
    for (const SettingsField &row : SettingsFields)
        if (row.kind == FieldKind::Level)
            setLevel(record, row.field, row.control == ControlRow::Depth3D ? 1 : 10);
        else
            setFlag(record, row.field, true);
    // Makes the sides of the wave volume differ, 10 left and 20 right, so that a mix-up of the two
    // would show in what the card holds.
    setLevel(record, Field::WFrontR, 20);
    return record;
}

// Fields of a record, set to what a record may hold: a level, or a switch's whole byte.
using FieldValues = QList<std::pair<Field, int>>;
}

// In the first row 150 becomes 100 and 9 becomes 3, while the right wave volume stays at the base
// record's 20, hence "100,20". In the second row -1 becomes 0 beside the left side's 10, hence
// "10,0", and the bytes 2 and 255 become a switch that is on.
void ProfileCommandsTest::loadSaysWhatTheCardKeptOtherwise_data()
{
    QTest::addColumn<bool>("alsa"); // the plugin's live card, else the simulated card
    QTest::addColumn<std::optional<QString>>("preset");
    QTest::addColumn<FieldValues>("asked"); // beside levels and switches that any card keeps
    QTest::addColumn<QByteArrayList>("said");
    QTest::addColumn<QByteArrayList>("card"); // what amixer, or the simulated card, reads afterwards, of the controls named
    QTest::newRow("beyond a level's range and the depth's")
        << false << std::optional<QString>() << FieldValues{{Field::WFrontL, 150}, {Field::EffectDepth, 9}}
        << QByteArrayList{"\"Wave Playback Volume\" at value index 0: the entry \"Values\" asks for 150, the card keeps 100",
                          "\"3D Control Sigmatel - Depth\" at value index 0: the entry \"Values\" asks for 9, the card keeps 3"}
        << QByteArrayList{"Wave Playback Volume=100,20", "3D Control Sigmatel - Depth=3"};
    QTest::newRow("below a range, switch bytes of neither 0 nor 1, over ALSA")
        << true << std::optional<QString>(QStringLiteral("Speakers"))
        << FieldValues{{Field::MasterR, -1}, {Field::CDSwitchL, 2}, {Field::CDSwitchR, 2}, {Field::Enable3D, 255}}
        << QByteArrayList{"\"Master Playback Volume\" at value index 1: the preset \"Speakers\" asks for -1, the card keeps 0",
                          "\"CD Playback Switch\" at value index 0: the preset \"Speakers\" asks for 2, the card keeps 1",
                          "\"CD Playback Switch\" at value index 1: the preset \"Speakers\" asks for 2, the card keeps 1",
                          "\"3D Control - Switch\" at value index 0: the preset \"Speakers\" asks for 255, the card keeps 1"}
        << QByteArrayList{"Master Playback Volume=10,0", "CD Playback Switch=on", "3D Control - Switch=on"};
    // The card's one Master switch takes the right side's value, written last.
    QTest::newRow("two sides of a switch that the card keeps as one")
        << true << std::optional<QString>() << FieldValues{{Field::MasterSwitchL, 1}, {Field::MasterSwitchR, 0}}
        << QByteArrayList{"\"Master Playback Switch\" at value index 0: the entry \"Values\" asks for 1, the card keeps 0"}
        << QByteArrayList{"Master Playback Switch=off"};
}

// The record goes onto the card as it is, as the window's Load writes it;
// what the card then keeps otherwise is said field by field, and the status
// is 1.
void ProfileCommandsTest::loadSaysWhatTheCardKeptOtherwise()
{
    QFETCH(bool, alsa);
    QFETCH(std::optional<QString>, preset);
    QFETCH(FieldValues, asked);
    QFETCH(QByteArrayList, said);
    QFETCH(QByteArrayList, card);
    if (alsa)
        skipWhereThereAreSoundCards();
    TMixerSettings record = recordEveryCardKeeps();
    // Levels are stored as 16-bit values, which can hold -1 and 150. A switch is written as a raw
    // byte at its offset, because setFlag() takes a bool and could not express 2 or 255.
    for (const auto &[field, value] : asked) {
        if (fieldRow(field).kind == FieldKind::Level)
            setLevel(record, field, std::int16_t(value));
        else
            reinterpret_cast<std::uint8_t *>(&record)[fieldRow(field).offset] = std::uint8_t(value);
    }
    // Under "Values" too, which the window loads.
    QVERIFY(WriteProfileData(ProfileApplication, profileEntry(preset).key, &record, sizeof record));
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, &record, sizeof record));
    const QString log = path("writes");
    const QProcessEnvironment environment = alsa ? overAlsa(AlsaLiveDevice, path("live-card"), log) : withoutDisplay();
    QStringList load{"--load"};
    if (preset)
        load << "--preset" << *preset;

    const ProgramRun run = runCommand(load, environment);

    QVERIFY2(run.finished, run.err.constData());
    // The lines must come in the row's order and be the only ones. A field that the card kept as
    // asked gets no line, and an additional one would fail the comparison.
    QByteArray lines;
    for (const QByteArray &line : said)
        lines += "tarvendoquil: " + line + '\n';
    QCOMPARE(run.err, lines);
    QCOMPARE(run.exitCode, 1);
    const QByteArrayList onTheCard = alsa ? amixerReadsTheCard(environment, AlsaLiveDevice) : simulatedCard();
    for (const QByteArray &value : card)
        QVERIFY2(onTheCard.contains(value), onTheCard.join(' ').constData());
    // What follows needs the write log, which the test plugin keeps; the simulated card has none.
    if (!alsa)
        return;
    // The window's own Load of the same record, from the same card at power-on,
    // writes the same, value for value.
    const QByteArrayList loaded = writesLogged(log);
    QCOMPARE(loaded.size(), 20);
    QVERIFY(QFile::remove(log));
    // Without its state file the test card starts again at its power-on values, as it did for the
    // run above. The window's Load then meets the same card, and its writes can be compared one
    // for one.
    QVERIFY(QFile::remove(path("live-card")));
    QCOMPARE(writesOfTheWindowsLoad(path("live-card"), log), loaded);
}

// A simulated card that cannot save what --load writes has not kept it: status
// 1, and the line speaks of no panel.
void ProfileCommandsTest::loadOnAStuckLockFails()
{
    const TMixerSettings record = recordEveryCardKeeps();
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, &record, sizeof record));
    const QString lockPath = simulatedStateFile() + QStringLiteral(".lock");
    // The program would create this folder itself in normal use, but here the lock file has to be
    // in place and locked before the run begins.
    QVERIFY(QDir().mkpath(QFileInfo(lockPath).path()));
    QVERIFY(QFile::setPermissions(QFileInfo(lockPath).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // O_CLOEXEC keeps the descriptor out of the started program. An flock belongs to the open
    // file, and a child that inherited it would share the lock; this way the program has to open
    // the file itself and finds it locked.
    const int stuck = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(stuck >= 0);
    // Closing the one descriptor releases the lock, also when a check below fails and the test
    // returns early. A later test would otherwise find the simulated card locked.
    const auto release = qScopeGuard([stuck] { ::close(stuck); });
    QCOMPARE(::flock(stuck, LOCK_EX), 0);

    const ProgramRun run = runCommand({"--load", "--driver", "simulated"});

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    // The record holds many values that the card would have to save, yet one line is expected, not
    // one for each value. It gives the lock's path and the wait of 1000 ms.
    QCOMPARE(run.err, "tarvendoquil: simulated card: " + QFile::encodeName(lockPath)
                          + " stayed locked by another program for 1000 ms; the value is not saved\n");
    QVERIFY(!QFileInfo::exists(simulatedStateFile()));
}

// Ways in which something stands at the profile's place but cannot be used as one. The first four
// concern the file as a whole; MalformedEntry is a readable file in which just the value of the
// entry is broken.
enum class Unreadable { Fifo, Folder, Oversized, OthersLink, MalformedEntry };

void ProfileCommandsTest::commandsFailWhereTheProfileCannotBeRead_data()
{
    QTest::addColumn<Unreadable>("profile");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a FIFO") << Unreadable::Fifo << QStringList{"--presets"};
    QTest::newRow("a folder") << Unreadable::Folder << QStringList{"--presets"};
    QTest::newRow("over 1 MiB") << Unreadable::Oversized << QStringList{"--presets"};
    QTest::newRow("another user's link") << Unreadable::OthersLink << QStringList{"--presets"};
    QTest::newRow("a FIFO, --delete-preset") << Unreadable::Fifo << QStringList{"--delete-preset", "Speakers"};
    const QStringList load{"--load", "--driver", "simulated"};
    const QStringList restore{"--restore-at-login", "on", "--driver", "simulated"};
    QTest::newRow("a FIFO, --load") << Unreadable::Fifo << load;
    QTest::newRow("over 1 MiB, --load") << Unreadable::Oversized << load;
    QTest::newRow("a malformed entry, --load") << Unreadable::MalformedEntry << load;
    QTest::newRow("a FIFO, --restore-at-login on") << Unreadable::Fifo << restore;
    QTest::newRow("a malformed entry, --restore-at-login on") << Unreadable::MalformedEntry << restore;
}

// A profile that cannot be read holds no list of presets, not an empty one,
// and no entry to load: its one line says why, and no other line says that
// the entry is missing.
void ProfileCommandsTest::commandsFailWhereTheProfileCannotBeRead()
{
    QFETCH(Unreadable, profile);
    QFETCH(QStringList, arguments);
    const QByteArray file = QFile::encodeName(testProfileFile());
    const QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    switch (profile) {
    case Unreadable::Fifo:
        // Opening a FIFO for reading normally blocks until a writer comes, and here none does. A
        // program that opened it like a file would hang, be killed by runCommand() and fail the
        // check of finished.
        QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        break;
    case Unreadable::Folder:
        QVERIFY(QDir().mkdir(testProfileFile()));
        break;
    case Unreadable::Oversized: {
        QFile big(testProfileFile());
        // 2 MiB, twice the size named in the row. resize() sets the length without writing any
        // contents.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(2 * 1024 * 1024));
        break;
    }
    case Unreadable::OthersLink: {
        if (!runningAsRoot())
            QSKIP("only root can give a link to another user");
        const passwd *const nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        const QString target = elsewhere.filePath(QStringLiteral("Tarvendoquil.ini"));
        // The target is a good profile with a preset in it, in another folder. If the link were
        // followed, --presets would print a name or at least succeed, so a refusal can come only
        // from the link.
        QFile good(target);
        QVERIFY(good.open(QIODevice::WriteOnly) && good.write("[Presets]\nSpeakers=@ByteArray(x)\n") > 0);
        good.close();
        QVERIFY(QFile::link(target, testProfileFile()));
        // lchown() changes the owner of the link itself; chown() would follow it and change the
        // target's. This needs root, hence the skip above.
        QCOMPARE(::lchown(file.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        break;
    }
    case Unreadable::MalformedEntry: {
        QFile malformed(testProfileFile());
        // The closing bracket of "@ByteArray(" is missing. The key is there, so the message must
        // say that the profile can't be read and not that it has no entry.
        QVERIFY(malformed.open(QIODevice::WriteOnly) && malformed.write("[General]\nValues=@ByteArray(x\n") > 0);
        break;
    }
    }
    // init() uses QFile::remove(), which does not remove a folder, so the row with a folder would
    // leave it in the way of the rows after it. removeRecursively() handles the folder and the
    // second call the rest.
    const auto remove = qScopeGuard([] {
        QDir(testProfileFile()).removeRecursively();
        QFile::remove(testProfileFile());
    });

    const ProgramRun run = runCommand(arguments);

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    // One line and no more, and it must name the file. This rules out a second message such as the
    // "has no 38-byte entry" line that refusalsChangeNothing() expects for a missing entry.
    QVERIFY2(run.err.startsWith("tarvendoquil: ") && run.err.count('\n') == 1 && run.err.contains(file), run.err.constData());
}

void ProfileCommandsTest::outputThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("--presets") << QStringList{"--presets"};
    QTest::newRow("--list-cards") << QStringList{"--list-cards"};
    QTest::newRow("--restore-at-login") << QStringList{"--restore-at-login"};
}

// Output lost on the way is a command not done: status 1 and one line, checked
// by the program once all is printed.
void ProfileCommandsTest::outputThatCannotBeWrittenFails()
{
    QFETCH(QStringList, arguments);
    skipWhereThereAreSoundCards();
    // Gives --presets something to print. With an empty list there would be no output to lose, and
    // the command would rightly succeed.
    expectDone(runCommand({"--save", "--preset", "Speakers"}));
    // Started by hand and not by runCommand(), because stdout has to go to a file: each write to
    // /dev/full fails with "No space left on device", the error quoted in the expected line.
    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(programPath(), arguments);
    QVERIFY(program.waitForFinished(20000));
    // Checked before the exit code, which means something only for a program that ended by itself
    // and was not killed by a signal.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), QByteArray("tarvendoquil: cannot write the output: No space left on device\n"));
    QCOMPARE(program.exitCode(), 1);
}

void ProfileCommandsTest::refusedSaveKeepsTheEntry_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("key");
    QTest::newRow("the window's entry") << QStringList{"--save"} << QString(ProfileKey);
    QTest::newRow("a preset") << QStringList{"--save", "--preset", "Speakers"} << QStringLiteral("Presets/Speakers");
    QTest::newRow("a preset's removal") << QStringList{"--delete-preset", "Speakers"} << QStringLiteral("Presets/Speakers");
}

// Root may write where the test makes the folder read-only: then as nobody.
// Every entry stays as it was, the one the command was about too.
void ProfileCommandsTest::refusedSaveKeepsTheEntry()
{
    // As root, the function runs itself again as nobody and takes over that result. In the second
    // run this condition is false, and the part below does the real test. If there is no second
    // user, the reason given becomes the skip's message.
    if (runningAsRoot()) {
        if (const QByteArray why = secondUserMissing(); !why.isEmpty())
            QSKIP(why.constData());
        const UnprivilegedRun run = rerunAsNobody(*this, {QStringLiteral("tarvendoquil")}, testAlsaConfiguration());
        QVERIFY2(run.passed, run.log.constData());
        return;
    }
    QFETCH(QStringList, arguments);
    QFETCH(QString, key);
    // Two entries with different contents, so that the checks at the end can tell whether one was
    // written over the other or removed.
    plantEntry(ProfileKey, unusualRecord());
    plantEntry(QStringLiteral("Presets/Speakers"), invertedRecord());
    const QByteArray profile = contents(testProfileFile());

    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QFile::Permissions writable = QFileInfo(config).permissions();
    // Set up before the folder loses its write permission, and run on every way out. If the folder
    // stayed read-only, init() could not remove the profile for the next row.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(config, writable); });
    // Read and search remain, so the profile can still be opened. What is no longer possible is to
    // create, rename or delete a file in the folder, which is what a save by side file and rename
    // needs.
    QVERIFY(QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner));

    const ProgramRun run = runCommand(arguments);

    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, "tarvendoquil: cannot save the profile to \"" + QFile::encodeName(testProfileFile()) + "\": its folder is not writable\n");
    QCOMPARE(contents(testProfileFile()), profile);
    // A save that got through would have put the card's values under this key, and a deletion
    // would have left it empty. The bytes planted above must still be there.
    QCOMPARE(entryOnDisk(key).toByteArray(), key == ProfileKey ? unusualRecord() : invertedRecord());
}

// What a --save killed between its side file and the rename leaves is gone
// after the next --save, once it is older than any writer takes; a young one,
// which may be a writer's at work, and files that are not ours stay.
void ProfileCommandsTest::staleSideFileGoesWithTheNextSave()
{
    // Two things mark a side file of ours: the profile's own name in front and the suffix at the
    // end. The third file lacks the suffix and the fourth the name in front; both are as old as
    // the stale one, so it must be the name that spares them.
    const QString stale = testProfileFile() + QStringLiteral(".k2j9x0qz.tarvendoquil-part");
    const QString young = testProfileFile() + QStringLiteral(".a8b7c6.tarvendoquil-part");
    const QString notOurs = testProfileFile() + QStringLiteral(".k2j9x0qz");
    const QString anotherProgram = QFileInfo(testProfileFile()).path() + QStringLiteral("/notes.tarvendoquil-part");
    const auto removeAll = qScopeGuard([&] {
        for (const QString &file : {stale, young, notOurs, anotherProgram})
            QFile::remove(file);
    });
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &file : {stale, young, notOurs, anotherProgram}) {
        QFile planted(file);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        QCOMPARE(planted.write("Values=@ByteArray(half"), 22);
        // Flushed before the time is set, because a write that reached the file later would set
        // the modification time to now.
        QVERIFY(planted.flush());
        // The young file is 30 s old and the others 120 s, on either side of the age from which a
        // side file counts as left over.
        QVERIFY(planted.setFileTime(now.addSecs(file == young ? -30 : -120), QFileDevice::FileModificationTime));
    }

    const ProgramRun save = runCommand({"--save"});

    QVERIFY2(save.finished && save.exitCode == 0, save.err.constData());
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(young));
    QVERIFY(QFile::exists(notOurs));
    QVERIFY(QFile::exists(anotherProgram));
    // The save itself has to succeed as well, with a full entry of 38 bytes; the leftovers held
    // half an entry and must not find their way into the profile.
    QCOMPARE(entryOnDisk(ProfileKey).toByteArray().size(), 38);
}

// The second and third rows differ in what is missing. Without two volumes and the depth the panel
// still starts; without the CD switch it does not, and the line says so. In the last row no card
// is found, and the text from alsa-lib becomes part of the output.
void ProfileCommandsTest::listCardsWithoutADisplay_data()
{
    QTest::addColumn<QString>("card"); // TARVENDOQUIL_CARD; the kernel's cards are none
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("no card") << QString() << QByteArray("no ALSA card: the panel drives the simulated card\n");
    QTest::newRow("a device beside the kernel's cards")
        << QString(AlsaLiveValueDevice)
        << QByteArray("* card 1 Live, driver EMU10K1, name \"SB Live! Value [CT4832]\": lacks \"Wave Center Playback Volume\", "
                      "\"Wave LFE Playback Volume\", \"3D Control Sigmatel - Depth\"; the panel starts on it\n");
    QTest::newRow("a card the panel does not start on")
        << QString(WithoutCDSwitchDevice)
        << QByteArray("* card 1 Live, driver EMU10K1, name \"SB Live! 5.1 [SB0100]\": lacks \"CD Playback Switch\"; the panel does not start "
                      "on it: it has no \"CD Playback Switch\"\n");
    QTest::newRow("alsa-lib's words in the line, not on stderr")
        << QString(NoDevice)
        << QByteArray("no ALSA card: TARVENDOQUIL_CARD=\"tarvendoquil_nonexistent\" names no card, and the control device "
                      "tarvendoquil_nonexistent cannot be opened: No such file or directory (alsa-lib: Invalid CTL "
                      "tarvendoquil_nonexistent): the panel does not start\n");
}

void ProfileCommandsTest::listCardsWithoutADisplay()
{
    QFETCH(QString, card);
    QFETCH(QByteArray, out);
    skipWhereThereAreSoundCards();
    QProcessEnvironment environment = withoutDisplay();
    // Without a driver from the environment, the program chooses as it would for a user who has
    // set nothing, and the listing tells what it would start on.
    environment.remove(QStringLiteral("TARVENDOQUIL_DRIVER"));
    if (!card.isEmpty())
        environment.insert(QStringLiteral("TARVENDOQUIL_CARD"), card);
    // The list is a success in every row, with status 0 and an empty stderr, also where it reports
    // that the panel would not start.
    expectDone(runCommand({"--list-cards"}, environment), out);
}

void ProfileCommandsTest::helpAndManualPageDescribeTheCommands()
{
    const ProgramRun help = runCommand({"--help"});
    // The output is compared with itself, so what is checked here is that the run ends with status
    // 0 and a silent stderr. The text is examined in the loops below.
    expectDone(help, help.out);
    const QByteArray manual = contents(QStringLiteral(TARVENDOQUIL_APP_BINARY_DIR "/tarvendoquil.1"));
    // groff writes a hyphen in an option as \-.
    for (const QByteArray option : {"--load", "--save", "--preset NAME", "--presets", "--delete-preset NAME", "--list-cards",
                                    "--restore-at-login", "autostart/tarvendoquil-restore.desktop", "--card NAME", "--driver"}) {
        QVERIFY2(help.out.contains(option), option.constData());
        // Turns the option into its form in the manual's source: "--preset NAME" becomes
        // "\-\-preset " with the space kept. NAME is dropped because the source may set it with
        // markup between the option and the word.
        QVERIFY2(manual.contains(QByteArray(option).replace("-", "\\-").replace("NAME", "")), option.constData());
    }
    // The first line of the help is the usage line. The loop below wants each option there too,
    // with its values written out, so an option that is described further down but missing from
    // the usage line fails.
    const QByteArray usage = help.out.left(help.out.indexOf('\n'));
    for (const QByteArray option : {"--load", "--save", "--preset NAME", "--presets", "--delete-preset NAME", "--list-cards",
                                    "--restore-at-login [on | off]", "--card NAME", "--driver alsa | simulated"})
        QVERIFY2(usage.contains(option), option.constData());
}

QTEST_MAIN(ProfileCommandsTest)

#include "ProfileCommandsTest.moc"
