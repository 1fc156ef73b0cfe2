// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CardProfile.h"
#include "mixer/MixerAccess.h"
#include "store/ProfileStore.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/UnitVolume.h"

#include <QFile>
#include <QObject>
#include <QTest>

#include <algorithm>

// --load and --save in process, against a recording driver, beside the
// window's own Load and start: the same calls, the same record.
class CardTransferTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void init();

    void loadWritesWhatTheWindowsLoadWrites_data();
    void loadWritesWhatTheWindowsLoadWrites();
    void saveStoresWhatTheWindowStartsWith();
    void noEntryOpensNoCard();
    void aCardThatDoesNotOpenEndsBoth();
};

namespace
{
// Runs loadProfileOntoCard and saveCardToProfile in this process and measures them against the
// panel window started on an identically scripted card. Records go into the profile file through
// store(), and recordingCard() hands the command a CardOpening that installs a driver which notes
// each call. An empty optional from the opening lets the command go on; a number ends it with that
// exit code. Records are compared as raw bytes, so a difference in any field shows.
QByteArray recordBytes(const TMixerSettings &settings)
{
    return {reinterpret_cast<const char *>(&settings), sizeof settings};
}

// QVERIFY in a helper leaves only the helper: the failure is recorded, but the calling test runs
// on.
void store(const QString &key, const QByteArray &record)
{
    QVERIFY(WriteProfileData(ProfileApplication, key, record.constData(), qint32(record.size())));
}

// A card whose values are neither power-on values nor zero, switches mixed.
void scriptedCard(RecordingDriver &card)
{
    // Left and right differ (12 and 13), so swapped channels would show in the recorded writes or
    // in the stored record.
    card.valueOf(MasterVolumeControl, LeftIndex) = 12;
    card.valueOf(MasterVolumeControl, RightIndex) = 13;
    card.valueOf(MasterSwitchControl, LeftIndex) = SwitchOnValue;
    card.valueOf(CDSwitchControl, RightIndex) = SwitchOnValue;
    card.valueOf(AuxVolumeControl, RightIndex) = 7;
    card.valueOf(WaveVolumeControl, LeftIndex) = 150;
    card.valueOf(WaveSurroundVolumeControl, RightIndex) = 66;
    card.valueOf(WaveLFEVolumeControl, MonoIndex) = 44;
    card.valueOf(Depth3DControl, MonoIndex) = 2;
    card.valueOf(Switch3DControl, MonoIndex) = SwitchOnValue;
}

// Installs a recording driver, as the command's own opening installs the card's.
CardOpening recordingCard(RecordingDriver *&card, const std::function<void(RecordingDriver &)> &script = {})
{
    // The caller's pointer is captured by reference and set only when the opening is called. It
    // must outlive the opening, and a null pointer afterwards means that the command never opened
    // the card.
    return [&card, script]() -> std::optional<int> {
        card = &installRecordingDriver(script);
        return std::nullopt;
    };
}
}

void CardTransferTest::init()
{
    // Runs before each test and each data row, so no entry is left over from the one before. A
    // file that is not there is fine.
    QFile::remove(testProfileFile());
}

void CardTransferTest::loadWritesWhatTheWindowsLoadWrites_data()
{
    // An empty optional stands for the window's own entry, a string for the preset of that name.
    QTest::addColumn<std::optional<QString>>("preset");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("the window's entry") << std::optional<QString>() << unusualRecord();
    QTest::newRow("a preset") << std::optional<QString>("Head phones") << invertedRecord();
}

void CardTransferTest::loadWritesWhatTheWindowsLoadWrites()
{
    QFETCH(std::optional<QString>, preset);
    QFETCH(QByteArray, record);
    // The window's Load knows only its own entry: the same bytes there.
    store(ProfileKey, record);
    const ProfileEntry entry = profileEntry(preset);
    store(entry.key, record);
    std::vector<DriverCall> windowWrites;
    {
        PanelFixture panel(scriptedCard);
        panel.form->MenuItemLoadOnClick(nullptr);
        windowWrites = panel.driver.writes();
    }
    QCOMPARE(windowWrites.size(), 20u);

    RecordingDriver *card = nullptr;
    // Both records hold switch bytes other than 0 and 1, which the card keeps as 1 or 0.
    QCOMPARE(loadProfileOntoCard(entry, recordingCard(card, scriptedCard)), 1);

    QVERIFY(card);
    QCOMPARE(card->writes(), windowWrites);
    // The card is read whole, as the window's start reads it, before the first
    // write, and once more after the last, to tell what it kept.
    const auto isWrite = [](const DriverCall &call) { return call.operation == DriverCall::SetValue; };
    const auto isRead = [](const DriverCall &call) { return call.operation == DriverCall::GetValue; };
    const auto firstWrite = std::find_if(card->calls.begin(), card->calls.end(), isWrite);
    const auto afterLastWrite = std::find_if(card->calls.rbegin(), card->calls.rend(), isWrite).base();
    QCOMPARE(std::count_if(card->calls.begin(), firstWrite, isRead), 20);
    QVERIFY(std::none_of(firstWrite, afterLastWrite, isRead));
    QCOMPARE(std::count_if(afterLastWrite, card->calls.end(), isRead), 20);
}

void CardTransferTest::saveStoresWhatTheWindowStartsWith()
{
    QByteArray started;
    {
        const PanelFixture panel(scriptedCard);
        // The settings the window holds right after its start are the expected record; nothing has
        // been clicked or moved.
        started = recordBytes(panel.form->PP);
    }
    RecordingDriver *card = nullptr;
    const ProfileEntry entry = profileEntry(QStringLiteral("Speakers"));
    QCOMPARE(saveCardToProfile(entry, recordingCard(card, scriptedCard)), 0);

    QVERIFY(card);
    // Saving may read the card but must not change it.
    QVERIFY(card->writes().empty());
    TMixerSettings stored{};
    qint32 length = sizeof stored;
    QVERIFY(QueryProfileData(ProfileApplication, entry.key, &stored, length));
    QCOMPARE(recordBytes(stored), started);
    QCOMPARE(int(stored.WFrontL), 150); // as the card gave it, not as a slider shows it
    // Comes last because the query is given the same buffer that the checks above read.
    QVERIFY(!QueryProfileData(ProfileApplication, ProfileKey, &stored, length)); // the window's entry is not touched
}

void CardTransferTest::noEntryOpensNoCard()
{
    // The window's entry is absent, while the preset holds only the first 37 bytes of a record.
    // Both must be refused with 1.
    store(QStringLiteral("Presets/Speakers"), unusualRecord().left(37));
    bool opened = false;
    // This opening would succeed, so the flag tells whether a load reached for the card before it
    // had a usable record.
    const CardOpening opening = [&opened]() -> std::optional<int> {
        opened = true;
        return std::nullopt;
    };
    QCOMPARE(loadProfileOntoCard(profileEntry(std::nullopt), opening), 1);
    QCOMPARE(loadProfileOntoCard(profileEntry(QStringLiteral("Speakers")), opening), 1);
    QVERIFY(!opened);
}

void CardTransferTest::aCardThatDoesNotOpenEndsBoth()
{
    // With a whole record in place the load gets past reading its entry, and the 1 can come from
    // the opening.
    store(ProfileKey, unusualRecord());
    const CardOpening fails = [] { return std::optional<int>(1); };
    QCOMPARE(loadProfileOntoCard(profileEntry(std::nullopt), fails), 1);
    QCOMPARE(saveCardToProfile(profileEntry(QStringLiteral("Speakers")), fails), 1);
    TMixerSettings stored{};
    qint32 length = sizeof stored;
    // A save that could not open the card must leave no entry behind, not even one of zeros.
    QVERIFY(!QueryProfileData(ProfileApplication, profileEntry(QStringLiteral("Speakers")).key, &stored, length));
}

QTEST_MAIN(CardTransferTest)

#include "CardTransferTest.moc"
