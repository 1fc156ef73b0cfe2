// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/DriverSelection.h"
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestAlsaCards.h"

#include <QObject>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Which backend and which card the panel takes, from the cards there are,
// TARVENDOQUIL_DRIVER and TARVENDOQUIL_CARD: the card in use first, the card
// count, every line on stderr and the exit status, through real alsa-lib on
// the test control plugin's cards. And the lines for the controls that the
// card in use lacks, once each.
class CardSelectionTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    CardSelectionTest();

private Q_SLOTS:
    // Qt Test finds the functions below by reflection: initTestCase() runs once before the tests,
    // cleanup() after each data row, and a function named like a test with _data fills that test's
    // table first.
    void initTestCase();
    void cleanup();

    void cardsAndEnvironmentChooseTheCard_data();
    void cardsAndEnvironmentChooseTheCard();
    void commandsTakeTheirOptionsAndNeverFallBack_data();
    void commandsTakeTheirOptionsAndNeverFallBack();
    void theChoiceNamesTheCardInUse();
    void missingControlsAreNamedOnceEach_data();
    void missingControlsAreNamedOnceEach();
};

namespace
{
// The cards as the test plugin's devices describe them in the messages.
const QByteArray Onboard = "card 0 Intel \"HDA Intel PCH\"";
const QByteArray Live = "card 1 Live \"SB Live! 5.1 [SB0100]\"";

// The devices that the commands' rows choose from, and the value of a variable
// or option that is not given.
const QByteArrayList NoCards;
const QByteArrayList OnboardOnly{AlsaOnboardDevice};
const QByteArrayList OnboardAndLive{AlsaOnboardDevice, AlsaLiveDevice};
// Default-constructed, so null. setOrUnset() and the option columns go by isNull(), and
// QByteArray("") would count as given but empty.
const QByteArray Unset;

// The line that goes with falling back to the simulated card, expected with exit status 0. found
// is the text after "ALSA cards: ": the listed cards in the plugin's description, or "none" for an
// empty listing.
QByteArray simulatedLine(const QByteArray &found)
{
    return "tarvendoquil: no SB Live! 5.1 found (no ALSA card with driver EMU10K1; ALSA cards: " + found
        + "), using the simulated card; TARVENDOQUIL_CARD chooses an ALSA card, TARVENDOQUIL_DRIVER=simulated the simulated card\n";
}

// Counterpart of simulatedLine() for a run that insists on ALSA: here the run ends with status 1
// and prints no backend, so the advice leaves out the simulated card.
QByteArray alsaRefusedLine(const QByteArray &found)
{
    return "tarvendoquil: TARVENDOQUIL_DRIVER=alsa, but no SB Live! 5.1 found (no ALSA card with driver EMU10K1; ALSA cards: " + found
        + "); --card or TARVENDOQUIL_CARD chooses an ALSA card\n";
}

// One line for each name, in the order given. The tests compare stderr as a whole, so names has to
// follow the order in which the lines are written. The ending goes by the name's last word: "CD
// Playback Switch" gets "the panel cannot run without it", "CD Playback Volume" gets "its slider
// changes nothing".
QByteArray lacksLines(const QByteArray &card, const QByteArrayList &names)
{
    QByteArray lines;
    for (const QByteArray &name : names)
        lines += "tarvendoquil: " + card + " has no control \"" + name + '"'
            + (name.endsWith("Switch") ? "; the panel cannot run without it\n" : "; its slider changes nothing\n");
    return lines;
}

// Onboard audio has a master volume and switch, none of the panel's others.
const QByteArray OnboardLacks = lacksLines(
    Onboard, {"CD Playback Switch", "CD Playback Volume", "Aux Playback Switch", "Aux Playback Volume", "Wave Playback Volume",
              "Wave Center Playback Volume", "Wave Surround Playback Volume", "Wave LFE Playback Volume", "3D Control - Switch",
              "3D Control Sigmatel - Depth"});

// Null removes the variable, while an empty value that is not null is set as an empty string. The
// change is made in the test's own process and reaches a child through its environment, so it has
// to come before runInChild().
void setOrUnset(const char *variable, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

// In the child: chooses as main() does, then prints the backend and, for each
// card at the boundary, its type (ALSA's number) and id: "alsa: 1 Live, 0 Intel".
void chooseAndDescribe(const QByteArrayList &devices, const CardRequest &request = cardRequest(), DriverUse use = DriverUse::Panel)
{
    std::vector<std::string> listed;
    for (const QByteArray &device : devices)
        listed.push_back(device.toStdString());
    // Lines about the choice go to stderr, which the parent compares separately from what is
    // printed below. With no driver the child ends with the choice's own status and an empty
    // stdout, which is why the refused rows expect an empty "chosen".
    const DriverChoice choice = createDriver(request, use, listing(listed));
    if (!choice.driver)
        std::exit(choice.exitStatus);
    DriverInterface &driver = *choice.driver;
    // Whatever is not a SimulatedDriver counts as "alsa"; the cast to a pointer gives null instead
    // of throwing.
    std::printf("%s:", dynamic_cast<SimulatedDriver *>(&driver) ? "simulated" : "alsa");
    // card is the position at the boundary, not ALSA's number: position 0 is the card in use. With
    // Onboard and Live listed and Live in use, position 0 prints " 1 Live" and position 1 ", 0
    // Intel", which makes "alsa: 1 Live, 0 Intel".
    for (std::int32_t card = 0; card < driver.cardCount(); ++card) {
        TCardInfo info{};
        driver.cardInfo(card, &info);
        std::printf("%s %d %s", card == 0 ? "" : ",", info.CardType, info.Id);
    }
    // Ends the child here with its stdout flushed. std::exit() does not unwind the stack, so
    // choice and its driver are not destroyed on this path.
    std::exit(0);
}
}

// Each entry pairs a name with the body that runInChild() asks for by that name, so a name changed
// here has to change in the test as well. The bodies run while the test object is being made,
// before Qt Test starts on any test function.
CardSelectionTest::CardSelectionTest()
{
    runChildWhenAsked({
        // The devices that the listing gives, as arguments.
        {"chooseAndDescribe",
         [](const QStringList &arguments) {
             QByteArrayList devices;
             for (const QString &device : arguments)
                 devices.append(device.toLatin1());
             chooseAndDescribe(devices);
         }},
        // The --driver and --card options, "" when not given and "=VALUE" when
        // given, then the devices, as a command chooses.
        {"chooseForACommand",
         [](const QStringList &arguments) {
             // The "=" keeps an option that is not given apart from one given an empty value: ""
             // becomes nullopt, "=alsa" becomes "alsa", and "=" alone becomes an empty string. The
             // test builds the arguments with the reverse of this.
             const auto option = [](const QString &argument) {
                 return argument.startsWith(QLatin1Char('=')) ? std::optional(argument.mid(1).toStdString()) : std::optional<std::string>();
             };
             // The first two arguments are the options, present even when empty; the devices start
             // at the third.
             QByteArrayList devices;
             for (const QString &device : arguments.mid(2))
                 devices.append(device.toLatin1());
             chooseAndDescribe(devices, cardRequest(option(arguments.value(0)), option(arguments.value(1))), DriverUse::Command);
         }},
        {"useEveryControlTwice",
         [](const QStringList &) {
             // Nothing is listed, so the card comes from TARVENDOQUIL_CARD alone, which the test
             // sets to a device name.
             DriverChoice choice = createDriverFromEnvironment(listing({}));
             if (!choice.driver)
                 std::exit(choice.exitStatus);
             // The mixer procedures below take no driver argument: they work on the installed one,
             // so this has to come before the first of them.
             installDriver(std::move(choice.driver));
             // Read and write every value twice, as a start-up and a Load do.
             for (int pass = 0; pass < 2; ++pass) {
                 // Goes through the whole table of controls, also those that the card lacks. A
                 // line written on each use would then show up at least twice on stderr and fail
                 // the comparison.
                 for (const MixerControl &control : MixerControls) {
                     for (std::int32_t index = 0; index < control.channels; ++index) {
                         if (control.kind == ControlKind::Switch) {
                             // Writes back the value just read, so the pass leaves the card's
                             // settings as they were. For a missing switch the run is expected to
                             // end here with status 1.
                             MixerSetSwitch(control.name, index, MixerGetSwitch(control.name, index));
                         } else {
                             MixerSetVolume(control.name, index, MixerGetVolume(control.name, index));
                         }
                     }
                 }
             }
         }},
    });
}

// Runs once, in the parent only: a child runs its body from the constructor and does not get this
// far.
void CardSelectionTest::initTestCase()
{
    useTestAlsaConfiguration();
}

// Runs after each row, also a failed one, so that one row's variables do not reach the next. It
// leaves the simulated card chosen, so a test that wants the default choice has to unset
// TARVENDOQUIL_DRIVER itself.
void CardSelectionTest::cleanup()
{
    qputenv("TARVENDOQUIL_DRIVER", "simulated");
    qunsetenv("TARVENDOQUIL_CARD");
}

// The values of a row are streamed in the order of the columns, and several neighbouring columns
// share the type QByteArray: two of them swapped would still compile and run, with the wrong
// meaning.
void CardSelectionTest::cardsAndEnvironmentChooseTheCard_data()
{
    QTest::addColumn<QByteArrayList>("cards");
    QTest::addColumn<QByteArray>("driver");  // null: unset
    QTest::addColumn<QByteArray>("request"); // TARVENDOQUIL_CARD, null: unset
    QTest::addColumn<QByteArray>("chosen");  // what chooseAndDescribe prints
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    const QByteArrayList none;
    const QByteArrayList onboard{AlsaOnboardDevice};
    const QByteArrayList onboardAndLive{AlsaOnboardDevice, AlsaLiveDevice};
    const QByteArray unset;
    // Messages name the cards in the order of the listing, not with the card in use first.
    const QByteArray bothCards = Onboard + ", " + Live;

    // The same empty listing under three settings: unset falls back to the simulated card and says
    // so, "alsa" refuses with status 1, and "simulated" takes the simulated card without a line,
    // since it was asked for.
    QTest::newRow("none") << none << unset << unset << QByteArray("simulated: 0 Live") << simulatedLine("none") << 0;
    QTest::newRow("none, alsa") << none << QByteArray("alsa") << unset << QByteArray() << alsaRefusedLine("none") << 1;
    QTest::newRow("none, simulated") << none << QByteArray("simulated") << unset << QByteArray("simulated: 0 Live") << QByteArray() << 0;
    // A device name is opened even though nothing is listed. It keeps its own number 1 while being
    // the only card at the boundary.
    QTest::newRow("none, a plugin named") << none << unset << QByteArray(AlsaLiveDevice) << QByteArray("alsa: 1 Live") << QByteArray() << 0;

    // A card that is present but has another driver does not stop the fallback; the line then
    // names it instead of "none".
    QTest::newRow("onboard") << onboard << unset << unset << QByteArray("simulated: 0 Live") << simulatedLine(Onboard) << 0;
    QTest::newRow("onboard, alsa") << onboard << QByteArray("alsa") << unset << QByteArray() << alsaRefusedLine(Onboard) << 1;
    // An explicit request takes a card that is no SB Live!. What it lacks is written on choosing
    // it, before any control is read or written, and even the missing switches leave the status at
    // 0 here.
    QTest::newRow("onboard, by number") << onboard << unset << QByteArray("0") << QByteArray("alsa: 0 Intel") << OnboardLacks << 0;

    QTest::newRow("onboard and SB Live!") << onboardAndLive << unset << unset << QByteArray("alsa: 1 Live, 0 Intel") << QByteArray() << 0;
    QTest::newRow("onboard and SB Live!, alsa")
        << onboardAndLive << QByteArray("alsa") << unset << QByteArray("alsa: 1 Live, 0 Intel") << QByteArray() << 0;
    QTest::newRow("onboard and SB Live!, simulated")
        << onboardAndLive << QByteArray("simulated") << unset << QByteArray("simulated: 0 Live") << QByteArray() << 0;
    // The request is ALSA's card number. Number 1 gives the default choice, number 0 in the next
    // row overrides the search for an SB Live! and puts Intel first.
    QTest::newRow("onboard and SB Live!, number 1")
        << onboardAndLive << unset << QByteArray("1") << QByteArray("alsa: 1 Live, 0 Intel") << QByteArray() << 0;
    QTest::newRow("onboard and SB Live!, number 0")
        << onboardAndLive << unset << QByteArray("0") << QByteArray("alsa: 0 Intel, 1 Live") << OnboardLacks << 0;
    QTest::newRow("onboard and SB Live!, id Live")
        << onboardAndLive << unset << QByteArray("Live") << QByteArray("alsa: 1 Live, 0 Intel") << QByteArray() << 0;
    // TARVENDOQUIL_DRIVER=alsa asks for the backend only; together with a named card it does not
    // insist on an SB Live!.
    QTest::newRow("onboard and SB Live!, alsa, id Intel")
        << onboardAndLive << QByteArray("alsa") << QByteArray("Intel") << QByteArray("alsa: 0 Intel, 1 Live") << OnboardLacks << 0;
    QTest::newRow("onboard and SB Live!, a listed device")
        << onboardAndLive << unset << QByteArray(AlsaLiveDevice) << QByteArray("alsa: 1 Live, 0 Intel") << QByteArray() << 0;
    // Opened although not listed; both listed cards follow.
    QTest::newRow("onboard and SB Live!, another card named")
        << onboardAndLive << unset << QByteArray(AlsaLiveStereoSwitchesDevice + QByteArray(":5"))
        << QByteArray("alsa: 5 Live, 0 Intel, 1 Live") << QByteArray() << 0;
    // The same card under another device name is not listed twice; its lines
    // show that the named device is the one in use.
    QTest::newRow("onboard and SB Live!, the same card named otherwise")
        << onboardAndLive << unset << QByteArray(AlsaLiveValueDevice) << QByteArray("alsa: 1 Live, 0 Intel")
        << lacksLines("card 1 Live \"SB Live! Value [CT4832]\"",
                      {"Wave Center Playback Volume", "Wave LFE Playback Volume", "3D Control Sigmatel - Depth"})
        << 0;
    // A request that matches nothing ends the run, although Live is listed and would be taken with
    // the variable unset. The text is tried as a number or id and then as a control device, so the
    // line reports both failures.
    QTest::newRow("onboard and SB Live!, unknown")
        << onboardAndLive << unset << QByteArray("nosuch") << QByteArray()
        << "tarvendoquil: TARVENDOQUIL_CARD=\"nosuch\": no ALSA card has this number or id, and the control device nosuch cannot "
           "be opened: No such file or directory (alsa-lib: Invalid CTL nosuch); ALSA cards: "
            + bothCards + "\n"
        << 1;
    // With the simulated card asked for, TARVENDOQUIL_CARD has no effect: the name that is an
    // error in the row above brings no line here.
    QTest::newRow("onboard and SB Live!, unknown, simulated")
        << onboardAndLive << QByteArray("simulated") << QByteArray("nosuch") << QByteArray("simulated: 0 Live") << QByteArray() << 0;

    // The suffix after the device name sets the card's number, here the reverse of the usual 0 for
    // Intel and 1 for Live.
    QTest::newRow("SB Live! first")
        << QByteArrayList{AlsaLiveDevice + QByteArray(":0"), AlsaOnboardDevice + QByteArray(":1")} << unset << unset
        << QByteArray("alsa: 0 Live, 1 Intel") << QByteArray() << 0;
    // Numbers 0 and 3 with nothing between them. Two cards are counted, yet "3" in the next row
    // finds one, so a request must not be checked against the count or used as a position.
    const QByteArrayList gap{AlsaOnboardDevice, AlsaLiveDevice + QByteArray(":3")};
    QTest::newRow("a gap") << gap << unset << unset << QByteArray("alsa: 3 Live, 0 Intel") << QByteArray() << 0;
    QTest::newRow("a gap, number 3") << gap << unset << QByteArray("3") << QByteArray("alsa: 3 Live, 0 Intel") << QByteArray() << 0;
    // Of two that match, the first listed is used; the others follow in listing order, which gives
    // 1, then 0 and 2.
    QTest::newRow("two SB Live!, the first")
        << QByteArrayList{AlsaOnboardDevice, AlsaLiveDevice, AlsaLiveValueDevice + QByteArray(":2")} << unset << unset
        << QByteArray("alsa: 1 Live, 0 Intel, 2 Live") << QByteArray() << 0;
    // The SB Live! is known by its driver: another card may have taken the id "Live".
    QTest::newRow("a card with id Live that is no SB Live!, then an SB Live!")
        << QByteArrayList{AlsaCameraNamedLiveDevice, AlsaSecondLiveDevice} << unset << unset << QByteArray("alsa: 1 Live_1, 0 Live")
        << QByteArray() << 0;
    // A card number is digits only: "1x" is no card's number.
    QTest::newRow("onboard and SB Live!, 1x")
        << onboardAndLive << unset << QByteArray("1x") << QByteArray()
        << "tarvendoquil: TARVENDOQUIL_CARD=\"1x\": no ALSA card has this number or id, and the control device 1x cannot "
           "be opened: No such file or directory (alsa-lib: Invalid CTL 1x); ALSA cards: "
            + bothCards + "\n"
        << 1;
    // Echoed on its one line, escaped, also where alsa-lib repeats it.
    QTest::newRow("onboard and SB Live!, a newline and an escape")
        << onboardAndLive << unset << QByteArray("no\nsuch\x1b[2J") << QByteArray()
        << "tarvendoquil: TARVENDOQUIL_CARD=\"no\\nsuch\\x1b[2J\": no ALSA card has this number or id, and the control device "
           "no\\nsuch\\x1b[2J cannot be opened: No such file or directory (alsa-lib: Invalid CTL no\\nsuch\\x1b[2J); ALSA cards: "
            + bothCards + "\n"
        << 1;
    // One device that fails to open costs a line, not the run: it is left out of the count and the
    // search goes on to the next, so the status stays 0.
    QTest::newRow("a listed card that does not open")
        << QByteArrayList{"tarvendoquil_missing", AlsaLiveDevice} << unset << unset << QByteArray("alsa: 1 Live")
        << QByteArray("tarvendoquil: cannot open the ALSA card tarvendoquil_missing: No such file or directory "
                      "(alsa-lib: Invalid CTL tarvendoquil_missing)\n")
        << 0;
}

void CardSelectionTest::cardsAndEnvironmentChooseTheCard()
{
    QFETCH(QByteArrayList, cards);
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, err);
    QFETCH(int, status);

    // Both variables are set or removed in every row, so nothing from the surrounding environment
    // takes part in the choice.
    setOrUnset("TARVENDOQUIL_DRIVER", driver);
    setOrUnset("TARVENDOQUIL_CARD", request);
    QStringList devices;
    for (const QByteArray &card : cards)
        devices.append(QString::fromLatin1(card));
    const ChildResult child = runInChild("chooseAndDescribe", devices);
    // Comes first because a status means something only if the child ended by itself. stderr is
    // compared before the rest, as a failed comparison ends the test and the messages tell most
    // about a wrong choice.
    QVERIFY(child.exited);
    QCOMPARE(child.err, err);
    QCOMPARE(child.out, chosen);
    QCOMPARE(child.status, status);
}

// Four columns of the same type follow the cards: the two variables, then the two options, each
// pair with the driver before the card. Null means not given in all four.
void CardSelectionTest::commandsTakeTheirOptionsAndNeverFallBack_data()
{
    QTest::addColumn<QByteArrayList>("cards");
    QTest::addColumn<QByteArray>("driver");       // TARVENDOQUIL_DRIVER, null: Unset
    QTest::addColumn<QByteArray>("card");         // TARVENDOQUIL_CARD, null: Unset
    QTest::addColumn<QByteArray>("driverOption"); // --driver, null: not given
    QTest::addColumn<QByteArray>("cardOption");   // --card, null: not given
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    // A command's refusal when neither option nor variable names a driver or card. Unlike the
    // panel's line, it offers --card and --driver beside the variables.
    const auto noSBLive = [](const QByteArray &found) {
        return "tarvendoquil: no SB Live! 5.1 found (no ALSA card with driver EMU10K1; ALSA cards: " + found
            + "); --card or TARVENDOQUIL_CARD chooses an ALSA card, --driver simulated or TARVENDOQUIL_DRIVER=simulated the simulated "
              "card\n";
    };
    // The listing and environment that give the panel a simulated card and status 0 end a command
    // with status 1. The simulated card has to be asked for, by the option or by the variable, as
    // the rows after the next show.
    QTest::newRow("no card: no simulated card unasked") << NoCards << Unset << Unset << Unset << Unset << QByteArray() << noSBLive("none") << 1;
    QTest::newRow("onboard: no simulated card unasked")
        << OnboardOnly << Unset << Unset << Unset << Unset << QByteArray() << noSBLive(Onboard) << 1;
    QTest::newRow("--driver simulated") << OnboardOnly << Unset << Unset << QByteArray("simulated") << Unset << QByteArray("simulated: 0 Live")
                                        << QByteArray() << 0;
    QTest::newRow("TARVENDOQUIL_DRIVER=simulated")
        << OnboardOnly << QByteArray("simulated") << Unset << Unset << Unset << QByteArray("simulated: 0 Live") << QByteArray() << 0;
    QTest::newRow("an SB Live! found") << OnboardAndLive << Unset << Unset << Unset << Unset << QByteArray("alsa: 1 Live, 0 Intel")
                                       << QByteArray() << 0;
    QTest::newRow("--driver alsa wins over the variable")
        << OnboardAndLive << QByteArray("simulated") << Unset << QByteArray("alsa") << Unset << QByteArray("alsa: 1 Live, 0 Intel")
        << QByteArray() << 0;
    QTest::newRow("--driver simulated wins over the variable")
        << OnboardAndLive << QByteArray("alsa") << Unset << QByteArray("simulated") << Unset << QByteArray("simulated: 0 Live")
        << QByteArray() << 0;
    // The variable names Live and the option number 0: Intel comes first, so the option decided.
    QTest::newRow("--card wins over the variable")
        << OnboardAndLive << Unset << QByteArray("Live") << Unset << QByteArray("0") << QByteArray("alsa: 0 Intel, 1 Live") << OnboardLacks
        << 0;
    QTest::newRow("--card names a plugin") << NoCards << Unset << Unset << Unset << QByteArray(AlsaLiveDevice) << QByteArray("alsa: 1 Live")
                                           << QByteArray() << 0;
    // The variable names a card that is present, yet the wrong option ends the run: a failed
    // --card does not fall back to TARVENDOQUIL_CARD. The line names the option as the source of
    // the value.
    QTest::newRow("--card, unknown")
        << OnboardOnly << Unset << QByteArray("Intel") << Unset << QByteArray("nosuch") << QByteArray()
        << "tarvendoquil: --card \"nosuch\": no ALSA card has this number or id, and the control device nosuch cannot "
           "be opened: No such file or directory (alsa-lib: Invalid CTL nosuch); ALSA cards: "
            + Onboard + "\n"
        << 1;
    QTest::newRow("--driver alsa, no SB Live!")
        << OnboardOnly << Unset << Unset << QByteArray("alsa") << Unset << QByteArray()
        << "tarvendoquil: --driver alsa, but no SB Live! 5.1 found (no ALSA card with driver EMU10K1; ALSA cards: " + Onboard
            + "); --card or TARVENDOQUIL_CARD chooses an ALSA card\n"
        << 1;
}

void CardSelectionTest::commandsTakeTheirOptionsAndNeverFallBack()
{
    QFETCH(QByteArrayList, cards);
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, card);
    QFETCH(QByteArray, driverOption);
    QFETCH(QByteArray, cardOption);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, err);
    QFETCH(int, status);

    setOrUnset("TARVENDOQUIL_DRIVER", driver);
    setOrUnset("TARVENDOQUIL_CARD", card);
    // Packs a value for the child's own option(): null becomes "", "alsa" becomes "=alsa". Without
    // the mark, an empty value and a missing option would look the same.
    const auto option = [](const QByteArray &value) {
        return value.isNull() ? QString() : QLatin1Char('=') + QString::fromLatin1(value);
    };
    // Both places are filled even when no option is given, because the child takes the devices
    // from the third argument on.
    QStringList arguments{option(driverOption), option(cardOption)};
    for (const QByteArray &device : cards)
        arguments.append(QString::fromLatin1(device));
    const ChildResult child = runInChild("chooseForACommand", arguments);
    QVERIFY(child.exited);
    QCOMPARE(child.err, err);
    QCOMPARE(child.out, chosen);
    QCOMPARE(child.status, status);
}

// What a later run is to be given to drive the same card: its id, which stays
// while card numbers change.
void CardSelectionTest::theChoiceNamesTheCardInUse()
{
    // This test chooses in its own process, without a child. cleanup() leaves "simulated" in this
    // variable after earlier tests, and that would give the simulated card in place of the listed
    // ones.
    qunsetenv("TARVENDOQUIL_DRIVER");
    // A null card stands for --card not given. The id is returned as a string of its own, since
    // the choice and its driver end with the call.
    const auto chosenId = [](const std::vector<std::string> &devices, const char *card) {
        const DriverChoice choice = createDriver(cardRequest(std::nullopt, card ? std::optional<std::string>(card) : std::nullopt),
                                                 DriverUse::Command, listing(devices));
        return choice.driver ? choice.alsaCardId : std::string("(none)");
    };
    // In turn: the SB Live! found by its driver, whose id is not plain "Live"; a card asked for by
    // number, which still answers with its id; and a device that is not listed, whose id comes
    // from opening it.
    QCOMPARE(chosenId({AlsaOnboardDevice, AlsaSecondLiveDevice}, nullptr), std::string("Live_1"));
    QCOMPARE(chosenId({AlsaOnboardDevice, AlsaLiveDevice}, "0"), std::string("Intel"));
    QCOMPARE(chosenId({}, AlsaLiveDevice), std::string("Live"));
}

void CardSelectionTest::missingControlsAreNamedOnceEach_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    // The baseline: a card with all the controls writes nothing, so the lines in the other rows
    // come from what their cards lack.
    QTest::newRow("every control") << QByteArray(AlsaLiveDevice) << QByteArray() << 0;
    // Its sliders move and go nowhere.
    QTest::newRow("no depth, centre or LFE")
        << QByteArray(AlsaLiveValueDevice)
        << lacksLines("card 1 Live \"SB Live! Value [CT4832]\"",
                      {"Wave Center Playback Volume", "Wave LFE Playback Volume", "3D Control Sigmatel - Depth"})
        << 0;
    // A missing switch still ends the run, with the mixer procedures' own line,
    // which says that it is missing rather than what it read.
    QTest::newRow("no CD switch")
        << QByteArray(AlsaOnboardDevice)
        << OnboardLacks
            + "tarvendoquil: \"CD Playback Switch\" is missing on the card; the panel cannot run without it\n"
        << 1;
}

void CardSelectionTest::missingControlsAreNamedOnceEach()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    // With the driver variable unset and the device named, the ALSA backend is used although the
    // child lists no cards.
    qunsetenv("TARVENDOQUIL_DRIVER");
    qputenv("TARVENDOQUIL_CARD", device);

    const ChildResult child = runInChild("useEveryControlTwice");
    QVERIFY(child.exited);
    // Compares the whole of stderr, so a line repeated by the second pass fails as surely as a
    // missing one. stdout is left out, as this child body prints nothing.
    QCOMPARE(child.err, err);
    QCOMPARE(child.status, status);
}

// Makes a main() with a QCoreApplication, so no display is needed. initMain() runs before that
// object exists, and the test object is made after it, so a child body already has an application
// to work with.
QTEST_GUILESS_MAIN(CardSelectionTest)

#include "CardSelectionTest.moc"
