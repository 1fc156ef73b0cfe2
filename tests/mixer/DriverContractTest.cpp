// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaDriver.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/mixer/CardAtPowerOn.h"
#include "tests/mixer/CardInformationCheck.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestAlsaCards.h"

#include <QDir>
#include <QObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <alsa/asoundlib.h>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

// What every backend of the driver boundary does alike, run against the
// simulated card and against the ALSA backend on the test control plugin: the
// lookup, reads and writes, the exact error of each refused call, the card
// information and the version. Where the two differ by design, the row says so.
class DriverContractTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();

    void everyControlIsFoundAndReadsAsAtPowerOn_data();
    void everyControlIsFoundAndReadsAsAtPowerOn();
    void readsAndWritesOneValue_data();
    void readsAndWritesOneValue();
    void refusedCallsGiveTheirExactError_data();
    void refusedCallsGiveTheirExactError();
    void cardInformationFitsItsRooms_data();
    void cardInformationFitsItsRooms();
    void versionIsTheAlsaLibrarys_data();
    void versionIsTheAlsaLibrarys();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
enum class Backend { Simulated, Alsa };
constexpr Backend Backends[] = {Backend::Simulated, Backend::Alsa};

const char *nameOf(Backend backend)
{
    return backend == Backend::Simulated ? "simulated" : "alsa";
}

// One row per backend, tagged with it; the value column is the one that backend gives.
template<typename Value, typename AddColumns>
void addForEach(const char *tag, const Value &simulated, const Value &alsa, AddColumns addColumns)
{
    for (const Backend backend : Backends)
        addColumns(QTest::addRow("%s: %s", nameOf(backend), tag) << backend, backend == Backend::Simulated ? simulated : alsa);
}

enum class Operation { Find, Get, Set, Info };

// A call at the boundary. Get and Set address the control of that name on card
// 0 when a name is given, else the identifier itself.
struct Call {
    Operation operation;
    std::int32_t card;
    const char *name;
    std::int32_t id;
    std::int32_t index;
};

// The first identifier beyond the simulated card's twelve controls and beyond
// the plugin's fifteen elements.
constexpr std::int32_t SimulatedIdBeyond = 13;
constexpr std::int32_t AlsaIdBeyond = 16;

// A fresh card for each test: the simulated one in its own folder, the plugin's
// opened anew (its values live as long as it is open).
std::unique_ptr<DriverInterface> openBackend(Backend backend, const QTemporaryDir &dir)
{
    if (backend == Backend::Simulated)
        return std::make_unique<SimulatedDriver>(alsaLibraryVersion(), dir.filePath(QStringLiteral("tarvendoquil/simulated-card")));
    return openAlsaTestCard(AlsaTestDevice);
}

void addBackendRows()
{
    QTest::addColumn<Backend>("backend");
    for (const Backend backend : Backends)
        QTest::newRow(nameOf(backend)) << backend;
}
}

void DriverContractTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void DriverContractTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void DriverContractTest::everyControlIsFoundAndReadsAsAtPowerOn_data()
{
    addBackendRows();
}

void DriverContractTest::everyControlIsFoundAndReadsAsAtPowerOn()
{
    QFETCH(Backend, backend);
    const auto driver = openBackend(backend, *m_dir);
    QSet<std::int32_t> ids;
    for (const ControlValue &expected : PowerOn) {
        const std::int32_t id = driver->findControl(0, expected.name, 0);
        QVERIFY2(id > 0, expected.name);
        ids.insert(id);
        QCOMPARE(driver->getValue(0, id, expected.index), expected.value);
    }
    QCOMPARE(ids.size(), qsizetype(MixerControls.size()));
}

void DriverContractTest::readsAndWritesOneValue_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("writeIndex");
    QTest::addColumn<std::int32_t>("written");
    QTest::addColumn<std::int32_t>("readIndex");
    QTest::addColumn<std::int32_t>("expected");

    const auto differ = [](const char *tag, const char *name, std::int32_t writeIndex, std::int32_t written, std::int32_t readIndex,
                           std::int32_t simulated, std::int32_t alsa) {
        addForEach(tag, simulated, alsa, [&](QTestData &row, std::int32_t expected) {
            row << QByteArray(name) << writeIndex << written << readIndex << expected;
        });
    };
    const auto row = [&differ](const char *tag, const char *name, std::int32_t writeIndex, std::int32_t written,
                               std::int32_t readIndex, std::int32_t expected) {
        differ(tag, name, writeIndex, written, readIndex, expected, expected);
    };
    constexpr std::int32_t FarBeyond = std::numeric_limits<std::int32_t>::max();

    row("left", MasterVolumeControl, 0, 12, 0, 12);
    row("right", MasterVolumeControl, 1, 9, 1, 9);
    row("left leaves right", MasterVolumeControl, 0, 12, 1, 20);
    row("right leaves left", WaveSurroundVolumeControl, 1, 30, 0, 100);
    row("top of range", MasterVolumeControl, 0, 31, 0, 31);
    row("above range", MasterVolumeControl, 1, 32, 1, 31);
    row("below range", MasterVolumeControl, 0, -1, 0, 0);
    row("cd above range", CDVolumeControl, 1, 40, 1, 31);
    row("cd far above range", CDVolumeControl, 1, 40000, 1, 31);
    row("aux inside range", AuxVolumeControl, 0, 7, 0, 7);
    row("aux left leaves right", AuxVolumeControl, 0, 7, 1, 20);
    row("aux far above range", AuxVolumeControl, 0, 40000, 0, 31);
    row("wave right leaves left", WaveVolumeControl, 1, 3, 0, 100);
    row("wave above range", WaveVolumeControl, 0, 101, 0, 100);
    row("wave below range", WaveVolumeControl, 0, -3, 0, 0);
    row("surround below range", WaveSurroundVolumeControl, 1, -5, 1, 0);
    row("depth inside range", Depth3DControl, 0, 2, 0, 2);
    row("depth above range", Depth3DControl, 0, 4, 0, 3);
    row("switch off", CDSwitchControl, 0, 0, 0, 0);
    row("switch 2 is on", MasterSwitchControl, 1, 2, 1, 1);
    row("switch -1 is off", CDSwitchControl, 0, -1, 0, 0);
    row("aux switch -1 is off", AuxSwitchControl, 0, -1, 0, 0);
    row("3D switch on", Switch3DControl, 0, 1, 0, 1);
    row("3D switch 5 is on", Switch3DControl, 0, 5, 0, 1);
    // An index beyond a control's values addresses its last one.
    row("mono written at 1", WaveCenterVolumeControl, 1, 55, 0, 55);
    row("mono read at 1", WaveLFEVolumeControl, 0, 66, 1, 66);
    row("mono switch written at 1", Switch3DControl, 1, 1, 0, 1);
    row("stereo read beyond count", WaveVolumeControl, 1, 33, 5, 33);
    row("stereo written far beyond count", WaveSurroundVolumeControl, FarBeyond, 12, 1, 12);
    // The real card's Master, CD and Aux switches are single elements, so both
    // side boxes drive the one switch; the simulated card keeps a left and a right.
    differ("right switch and left switch", MasterSwitchControl, 1, 0, 0, 1, 0);
}

void DriverContractTest::readsAndWritesOneValue()
{
    QFETCH(Backend, backend);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, writeIndex);
    QFETCH(std::int32_t, written);
    QFETCH(std::int32_t, readIndex);
    QFETCH(std::int32_t, expected);

    const auto driver = openBackend(backend, *m_dir);
    const std::int32_t id = driver->findControl(0, name.constData(), 0);
    QVERIFY(id > 0);
    QCOMPARE(driver->setValue(0, id, written, writeIndex), 0);
    QCOMPARE(driver->getValue(0, id, readIndex), expected);
}

void DriverContractTest::refusedCallsGiveTheirExactError_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<Call>("call");
    QTest::addColumn<std::int32_t>("error");

    const auto differ = [](const char *tag, const Call &simulated, const Call &alsa, std::int32_t error) {
        addForEach(tag, simulated, alsa, [error](QTestData &row, const Call &call) { row << call << error; });
    };
    const auto row = [&differ](const char *tag, const Call &call, std::int32_t error) { differ(tag, call, call, error); };
    constexpr std::int32_t FarBeyond = 1000;

    row("unknown name", {Operation::Find, 0, "Bass Playback Volume", 0, 0}, -ENOENT);
    row("name in other case", {Operation::Find, 0, "master playback volume", 0, 0}, -ENOENT);
    row("name with a trailing blank", {Operation::Find, 0, "Master Playback Volume ", 0, 0}, -ENOENT);
    row("empty name", {Operation::Find, 0, "", 0, 0}, -ENOENT);
    row("no name", {Operation::Find, 0, nullptr, 0, 0}, -ENOENT);

    row("read identifier 0", {Operation::Get, 0, nullptr, 0, 0}, -ENOENT);
    row("read identifier -1", {Operation::Get, 0, nullptr, -1, 0}, -ENOENT);
    row("read identifier far beyond", {Operation::Get, 0, nullptr, FarBeyond, 0}, -ENOENT);
    row("write identifier -2", {Operation::Set, 0, nullptr, -2, 0}, -ENOENT);
    row("write identifier far beyond", {Operation::Set, 0, nullptr, FarBeyond, 0}, -ENOENT);
    // The same refusal; the two cards have a different number of elements.
    differ("read identifier just beyond", {Operation::Get, 0, nullptr, SimulatedIdBeyond, 0},
           {Operation::Get, 0, nullptr, AlsaIdBeyond, 0}, -ENOENT);
    differ("write identifier just beyond", {Operation::Set, 0, nullptr, SimulatedIdBeyond, 0},
           {Operation::Set, 0, nullptr, AlsaIdBeyond, 0}, -ENOENT);

    row("read index -1", {Operation::Get, 0, MasterVolumeControl, 0, -1}, -EINVAL);
    row("write index -1", {Operation::Set, 0, MasterVolumeControl, 0, -1}, -EINVAL);
    row("switch read index -1", {Operation::Get, 0, CDSwitchControl, 0, -1}, -EINVAL);
    row("identifier before index", {Operation::Get, 0, nullptr, FarBeyond, -1}, -ENOENT);

    // There is no card 1 or -1.
    row("find on card 1", {Operation::Find, 1, MasterVolumeControl, 0, 0}, -ENODEV);
    row("read on card 1", {Operation::Get, 1, MasterVolumeControl, 0, 0}, -ENODEV);
    row("write on card 1", {Operation::Set, 1, MasterVolumeControl, 0, 0}, -ENODEV);
    row("write on card -1", {Operation::Set, -1, WaveVolumeControl, 0, 0}, -ENODEV);
    row("information on card 1", {Operation::Info, 1, nullptr, 0, 0}, -ENODEV);
    row("card before identifier", {Operation::Get, 1, nullptr, FarBeyond, -1}, -ENODEV);
}

void DriverContractTest::refusedCallsGiveTheirExactError()
{
    QFETCH(Backend, backend);
    QFETCH(Call, call);
    QFETCH(std::int32_t, error);

    const auto driver = openBackend(backend, *m_dir);
    const std::int32_t id = call.name && call.operation != Operation::Find ? driver->findControl(0, call.name, 0) : call.id;
    TCardInfo info;
    std::memset(&info, 0xAA, sizeof info);
    const TCardInfo untouched = info;

    switch (call.operation) {
    case Operation::Find:
        QCOMPARE(driver->findControl(call.card, call.name, 0), error);
        break;
    case Operation::Get:
        QCOMPARE(driver->getValue(call.card, id, call.index), error);
        break;
    case Operation::Set:
        QCOMPARE(driver->setValue(call.card, id, 3, call.index), error);
        // Nothing of the card has changed, and the simulated card has kept no file.
        for (const ControlValue &expected : PowerOn)
            QCOMPARE(readValue(*driver, expected.name, expected.index), expected.value);
        if (backend == Backend::Simulated)
            QVERIFY(QDir(m_dir->path()).isEmpty());
        break;
    case Operation::Info:
        QCOMPARE(driver->cardInfo(call.card, &info), error);
        QCOMPARE(std::memcmp(&info, &untouched, sizeof info), 0);
        break;
    }
}

void DriverContractTest::cardInformationFitsItsRooms_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<CardTexts>("texts");
    // The driver and the codec are the real card's; the simulated card's names say what it is.
    addForEach("card 0",
               CardTexts{"Live", "EMU10K1", "SB Live! 5.1 (simulated)", "Simulated SB Live! 5.1: no sound card is in use",
                         "SigmaTel STAC9721,23"},
               CardTexts{"Live", "EMU10K1", "SB Live! 5.1", "SB Live! 5.1 at 0xd800, irq 11", "SigmaTel STAC9721,23"},
               [](QTestData &row, const CardTexts &texts) { row << texts; });
}

void DriverContractTest::cardInformationFitsItsRooms()
{
    QFETCH(Backend, backend);
    QFETCH(CardTexts, texts);
    const auto driver = openBackend(backend, *m_dir);
    verifyCardInformation(*driver, texts);
}

void DriverContractTest::versionIsTheAlsaLibrarys_data()
{
    addBackendRows();
}

void DriverContractTest::versionIsTheAlsaLibrarys()
{
    QFETCH(Backend, backend);
    // The library that runs is the one the headers describe.
    QCOMPARE(openBackend(backend, *m_dir)->version(), SND_LIB_MAJOR * 100 + SND_LIB_MINOR);
}

QTEST_GUILESS_MAIN(DriverContractTest)

#include "DriverContractTest.moc"
