// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestAlsaCards.h"

#include <QFile>
#include <QObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// What --list-cards shows of the cards there are, given TARVENDOQUIL_DRIVER
// and TARVENDOQUIL_CARD: one line per card with what it lacks, the panel's card
// marked, and what the panel does when it drives none of them; through real
// alsa-lib on the test control plugin's cards.
class CardListingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // Takes over the process when it was started as the child of aListCutShortIsSaid(), so the
    // child's work is done before a test function can run.
    CardListingTest();

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void listsEveryCardAndMarksThePanelsOwn_data();
    void listsEveryCardAndMarksThePanelsOwn();
    void saysWhyThePanelDoesNotStart_data();
    void saysWhyThePanelDoesNotStart();
    void aListCutShortIsSaid();
};

namespace
{
// Starts with the two spaces of an unmarked row, unlike the two rows below, which get their prefix
// from marked() or unmarked(). Ten controls are lacking, but the verdict names just the first
// switch among them.
const QString OnboardRow = QStringLiteral(
    "  card 0 Intel, driver HDA-Intel, name \"HDA Intel PCH\": lacks \"CD Playback Switch\", \"CD Playback Volume\", "
    "\"Aux Playback Switch\", \"Aux Playback Volume\", \"Wave Playback Volume\", \"Wave Center Playback Volume\", "
    "\"Wave Surround Playback Volume\", \"Wave LFE Playback Volume\", \"3D Control - Switch\", \"3D Control Sigmatel - Depth\"; "
    "the panel does not start on it: it has no \"CD Playback Switch\"");
const QString LiveRow = QStringLiteral("card 1 Live, driver EMU10K1, name \"SB Live! 5.1 [SB0100]\": has the panel's twelve controls; "
                                       "the panel starts on it");
// Three controls are lacking and the panel still starts: none of them is a switch, whereas the
// onboard card is turned down for its missing "CD Playback Switch".
const QString LiveValueRow = QStringLiteral("card 1 Live, driver EMU10K1, name \"SB Live! Value [CT4832]\": lacks "
                                            "\"Wave Center Playback Volume\", \"Wave LFE Playback Volume\", \"3D Control Sigmatel - Depth\"; "
                                            "the panel starts on it");

// A listing that gives the onboard card, then fails.
AlsaDeviceList cutShort()
{
    // The error is a negative errno value beside the devices found so far; the tests below expect
    // its text, "Input/output error".
    return AlsaDeviceList({AlsaOnboardDevice}, -EIO);
}

// The mark is as wide as the two spaces of unmarked(), so the rows stay aligned.
QString marked(const QString &row)
{
    return QStringLiteral("* ") + row;
}

QString unmarked(const QString &row)
{
    return QStringLiteral("  ") + row;
}

void setOrUnset(const char *variable, const QByteArray &value)
{
    // Null and empty differ here: QByteArray() removes the variable, while QByteArray("") would
    // set it to an empty text.
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}
}

CardListingTest::CardListingTest()
{
    // The parent sees the outcome as an exit status: 0 if a driver was chosen, otherwise the
    // status that the choice carries. std::exit keeps the child from going on to the tests.
    runChildWhenAsked({{"chooseFromAListCutShort", [](const QStringList &) {
                            const DriverChoice choice = createDriver(cardRequest(), DriverUse::Panel, cutShort);
                            std::exit(choice.driver ? 0 : choice.exitStatus);
                        }}});
}

void CardListingTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void CardListingTest::cleanup()
{
    // Runs after each data row, so the variables of one row do not reach the next. Tests that need
    // the automatic choice must therefore unset TARVENDOQUIL_DRIVER themselves.
    qputenv("TARVENDOQUIL_DRIVER", "simulated");
    qunsetenv("TARVENDOQUIL_CARD");
}

void CardListingTest::listsEveryCardAndMarksThePanelsOwn_data()
{
    QTest::addColumn<QByteArrayList>("devices");
    QTest::addColumn<QByteArray>("driver"); // null: unset
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QStringList>("lines");
    // The status of the listing, not of the panel: it stays 0 where the lines say that the panel
    // does not start.
    QTest::addColumn<int>("status");

    // A null array, which setOrUnset() turns into a removed variable.
    const QByteArray unset;
    const QByteArrayList onboardAndLive{AlsaOnboardDevice, AlsaLiveDevice};
    const QString simulated = QStringLiteral("no SB Live! 5.1 among them (no driver EMU10K1): the panel drives the simulated card");

    QTest::newRow("no card") << QByteArrayList{} << unset << unset
                             << QStringList{"no ALSA card: the panel drives the simulated card"} << 0;
    QTest::newRow("no card, ALSA asked for") << QByteArrayList{} << QByteArray("alsa") << unset
                                             << QStringList{"no ALSA card: with TARVENDOQUIL_DRIVER=alsa the panel does not start"} << 0;
    QTest::newRow("no card, the simulated card asked for")
        << QByteArrayList{} << QByteArray("simulated") << unset
        << QStringList{"no ALSA card: the panel drives the simulated card, as TARVENDOQUIL_DRIVER=simulated asks"} << 0;
    QTest::newRow("onboard, then an SB Live!") << onboardAndLive << unset << unset << QStringList{OnboardRow, marked(LiveRow)} << 0;
    QTest::newRow("the same with ALSA asked for")
        << onboardAndLive << QByteArray("alsa") << unset << QStringList{OnboardRow, marked(LiveRow)} << 0;
    // Missing volumes do not cost a card its mark.
    QTest::newRow("an SB Live! lacking three volumes")
        << QByteArrayList{AlsaOnboardDevice, AlsaLiveValueDevice} << unset << unset << QStringList{OnboardRow, marked(LiveValueRow)} << 0;
    // The number shown is the card's own, not its place in the list: the second device here is
    // card 3.
    QTest::newRow("numbers with a gap") << QByteArrayList{AlsaOnboardDevice, "tarvendoquil_live:3"} << unset << unset
                                        << QStringList{OnboardRow, marked(QString(LiveRow).replace("card 1", "card 3"))} << 0;
    QTest::newRow("onboard only") << QByteArrayList{AlsaOnboardDevice} << unset << unset << QStringList{OnboardRow, simulated} << 0;
    QTest::newRow("onboard only, ALSA asked for")
        << QByteArrayList{AlsaOnboardDevice} << QByteArray("alsa") << unset
        << QStringList{OnboardRow, "no SB Live! 5.1 among them (no driver EMU10K1): with TARVENDOQUIL_DRIVER=alsa the panel does not start"}
        << 0;
    // "Intel" would move the mark to the onboard card if it were looked at; the row expects no
    // mark at all.
    QTest::newRow("the simulated card asked for: nothing marked, TARVENDOQUIL_CARD not looked at")
        << onboardAndLive << QByteArray("simulated") << QByteArray("Intel")
        << QStringList{OnboardRow, unmarked(LiveRow), "the panel drives the simulated card, as TARVENDOQUIL_DRIVER=simulated asks"} << 0;
    // The card asked for is marked even though its row says that the panel does not start on it;
    // the SB Live! does not step in. mid(2) drops the two spaces that OnboardRow brings along.
    QTest::newRow("TARVENDOQUIL_CARD names the onboard card by id")
        << onboardAndLive << unset << QByteArray("Intel") << QStringList{"* " + OnboardRow.mid(2), unmarked(LiveRow)} << 0;
    QTest::newRow("TARVENDOQUIL_CARD names the SB Live! by number")
        << onboardAndLive << unset << QByteArray("1") << QStringList{OnboardRow, marked(LiveRow)} << 0;
    // The named device is put ahead of the listed ones, so card 1 comes before card 0.
    QTest::newRow("TARVENDOQUIL_CARD names a device that is not listed: first")
        << QByteArrayList{AlsaOnboardDevice} << unset << QByteArray(AlsaLiveValueDevice)
        << QStringList{marked(LiveValueRow), OnboardRow} << 0;
    // The name differs from the listed device's, but both lead to card 1, so one row is expected
    // and not two.
    QTest::newRow("TARVENDOQUIL_CARD names a listed card by another device: in its place, once")
        << onboardAndLive << unset << QByteArray("tarvendoquil_live:1") << QStringList{OnboardRow, marked(LiveRow)} << 0;
    // Rows follow the order of the list, not the card numbers, and the repeated third device adds
    // none.
    QTest::newRow("each device once") << QByteArrayList{AlsaLiveDevice, AlsaOnboardDevice, AlsaLiveDevice} << unset << unset
                                      << QStringList{marked(LiveRow), OnboardRow} << 0;
    // A device that fails to open gets a row of its own and does not end the listing: the SB Live!
    // after it is still found and marked.
    QTest::newRow("a device that does not open, with what alsa-lib said")
        << QByteArrayList{AlsaOnboardDevice, "tarvendoquil_nonexistent", AlsaLiveDevice} << unset << unset
        << QStringList{OnboardRow,
                       "  tarvendoquil_nonexistent: cannot be opened: No such file or directory (alsa-lib: Invalid CTL tarvendoquil_nonexistent)",
                       marked(LiveRow)}
        << 0;
    // A wrong name does not fall back to the SB Live!, which stays unmarked; a closing line gives
    // the reason instead.
    QTest::newRow("TARVENDOQUIL_CARD names a device that does not open")
        << onboardAndLive << unset << QByteArray("tarvendoquil_nonexistent")
        << QStringList{OnboardRow, unmarked(LiveRow),
                       "TARVENDOQUIL_CARD=\"tarvendoquil_nonexistent\" names none of them, and the control device tarvendoquil_nonexistent "
                       "cannot be opened: No such file or directory (alsa-lib: Invalid CTL tarvendoquil_nonexistent): the panel does not start"}
        << 0;
    // The one row with a status other than 0: the value is refused before any card is shown, so no
    // lines are expected.
    QTest::newRow("unknown TARVENDOQUIL_DRIVER") << onboardAndLive << QByteArray("bogus") << unset << QStringList{} << 2;
}

// A card with all twelve controls on which the start would fail is not passed
// off as the panel's: its row says why the panel does not start on it.
void CardListingTest::saysWhyThePanelDoesNotStart_data()
{
    QTest::addColumn<QByteArray>("failures");
    QTest::addColumn<QString>("verdict");
    // The switch is present, so the row still counts twelve controls; it is the failing read that
    // stops the start. The same failure on a volume, in the next row, does not.
    QTest::newRow("a switch that cannot be read") << QByteArray("read CD Playback Switch EIO")
                                                 << QStringLiteral("the panel does not start on it: cannot read \"CD Playback Switch\": "
                                                                   "Input/output error");
    QTest::newRow("a volume that cannot be read: the panel starts")
        << QByteArray("read CD Playback Volume EIO") << QStringLiteral("the panel starts on it");
}

void CardListingTest::saysWhyThePanelDoesNotStart()
{
    QFETCH(QByteArray, failures);
    QFETCH(QString, verdict);
    // cleanup() leaves the simulated driver set, and with it no card would be marked.
    qunsetenv("TARVENDOQUIL_DRIVER");
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("failures")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(failures + '\n') > 0);
    // Closing flushes the buffered line to disk, so that it is there when the cards are opened.
    file.close();
    qputenv("TARVENDOQUIL_TEST_CARD_FAILURES", QFile::encodeName(file.fileName()));
    // A failed check returns from the function at once, and cleanup() does not clear this
    // variable. Declared after the folder, the guard also runs before the folder is deleted.
    const auto unset = qScopeGuard([] { qunsetenv("TARVENDOQUIL_TEST_CARD_FAILURES"); });

    const CardListing shown = listCardsFromEnvironment(listing({AlsaOnboardDevice, AlsaLiveDevice}));

    // Stops here if a row is missing, before lines[1] is read.
    QCOMPARE(shown.lines.size(), std::size_t(2));
    // The mark stays on the card although its verdict may be that the panel does not start.
    QCOMPARE(QString::fromStdString(shown.lines[1]),
             "* card 1 Live, driver EMU10K1, name \"SB Live! 5.1 [SB0100]\": has the panel's twelve controls; " + verdict);
}

// Cards that could not all be listed: said in the listing, and no card is
// chosen in place of one that may be among those not listed.
void CardListingTest::aListCutShortIsSaid()
{
    // Lets the automatic choice run, which has to look at the list of cards.
    qunsetenv("TARVENDOQUIL_DRIVER");
    const CardListing shown = listCardsFromEnvironment(cutShort);
    // The onboard row, the error, and a closing line. The error comes right after the cards that
    // were listed.
    QCOMPARE(shown.lines.size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(shown.lines[1]), QStringLiteral("  cannot list the ALSA cards beyond these: Input/output error"));

    // The same list given to the panel's own choice. It runs in a child so that its exit status
    // and its text on stderr can both be compared.
    const ChildResult child = runInChild("chooseFromAListCutShort");
    QVERIFY(child.exited);
    // Status 1 means that no driver came back, not even the simulated one.
    QCOMPARE(child.status, 1);
    QCOMPARE(child.err, QByteArray("tarvendoquil: cannot list the ALSA cards: Input/output error\n"));
}

void CardListingTest::listsEveryCardAndMarksThePanelsOwn()
{
    QFETCH(QByteArrayList, devices);
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, card);
    QFETCH(QStringList, lines);
    QFETCH(int, status);
    // Both variables must be set before the listing, which takes its choice from the environment.
    setOrUnset("TARVENDOQUIL_DRIVER", driver);
    setOrUnset("TARVENDOQUIL_CARD", card);
    std::vector<std::string> listed;
    for (const QByteArray &device : devices)
        listed.push_back(device.toStdString());

    const CardListing shown = listCardsFromEnvironment(listing(listed));

    // Compared as one list, so a missing, extra or misplaced row fails as well as a wrong text.
    QStringList got;
    for (const std::string &line : shown.lines)
        got.append(QString::fromStdString(line));
    QCOMPARE(got, lines);
    QCOMPARE(shown.exitStatus, status);
}

QTEST_GUILESS_MAIN(CardListingTest)

#include "CardListingTest.moc"
