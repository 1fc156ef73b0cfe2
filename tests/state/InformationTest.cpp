// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/DriverInformation.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/RecordingDriver.h"

#include <QObject>
#include <QTest>

#include <cstring>

class InformationTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void versionText_data();
    void versionText();
    void linesPerCard_data();
    void linesPerCard();
    void failingCardShowsEmptyFields();
    void textWithoutNulStaysInItsRoom();
};

namespace
{
// The room's size is deduced from the array, so only real arrays are accepted, not pointers.
// strncpy() fills what is left of the room with zeros.
template<std::size_t Room>
void put(char (&room)[Room], const char *text)
{
    std::strncpy(room, text, Room);
}

TCardInfo cardInfo(std::int32_t type, const char *id, const char *driver, const char *name, const char *longName,
                   const char *mixerName)
{
    TCardInfo info{};
    info.CardType = type;
    put(info.Id, id);
    put(info.Driver, driver);
    put(info.Name, name);
    put(info.LongName, longName);
    put(info.MixerName, mixerName);
    return info;
}

}

// The last two digits follow the dot. A whole part of zero is left out, and then the rest is not
// padded: 9 gives ".9", whereas 102 gives "1.02". A minus sign stands before the whole part if
// there is one, as in "-1.23", otherwise after the dot, as in ".-5".
void InformationTest::versionText_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("110") << 110 << "1.10";
    QTest::newRow("1234") << 1234 << "12.34";
    QTest::newRow("10") << 10 << ".10";
    QTest::newRow("9") << 9 << ".9";
    QTest::newRow("0") << 0 << ".0";
    QTest::newRow("-5") << -5 << ".-5";
    QTest::newRow("-123") << -123 << "-1.23";
    QTest::newRow("102") << 102 << "1.02";
}

void InformationTest::versionText()
{
    QFETCH(int, version);
    QFETCH(QString, text);
    RecordingDriver &driver = installRecordingDriver();
    driver.versionResult = version;
    // Without cards the version line is the entire result, so the whole list can be compared.
    driver.cardCountResult = 0;
    QCOMPARE(DriverInformationLines(), QStringList{"uniaudio version: " + text});
}

void InformationTest::linesPerCard_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");
    // The card type is shown as a signed number, and an empty text keeps its label with the space
    // behind it.
    const QStringList card0{"card no: 0",   "card type: -1",         "card id: Live", "driver: ",
                            "name: SB Live", "longname: SB Live 5.1", "mixername: SigmaTel STAC9721,23"};
    const QStringList card1{"card no: 1",       "card type: 7",         "card id: Other", "driver: snd",
                            "name: Other card", "longname: Other long", "mixername: "};
    QTest::newRow("none") << 0 << QStringList{};
    // A negative count has to behave like no cards at all.
    QTest::newRow("negative count") << -3 << QStringList{};
    QTest::newRow("one") << 1 << card0;
    QTest::newRow("two") << 2 << card0 + card1;
}

void InformationTest::linesPerCard()
{
    QFETCH(int, count);
    QFETCH(QStringList, lines);
    RecordingDriver &driver = installRecordingDriver();
    driver.cardCountResult = count;
    // Both cards are set up for every row, so the reported count alone decides how many are shown.
    driver.cards[0] = cardInfo(-1, "Live", "", "SB Live", "SB Live 5.1", "SigmaTel STAC9721,23");
    driver.cards[1] = cardInfo(7, "Other", "snd", "Other card", "Other long", "");

    const QStringList shown = DriverInformationLines();
    // Leaves out the version line, which versionText() covers.
    QCOMPARE(shown.mid(1), lines);
    if (count == 2)
        QCOMPARE(shown.at(8), "card no: 1");

    // The version, the count once, then one information call per card in order.
    QCOMPARE(driver.calls.at(0).operation, DriverCall::Version);
    QCOMPARE(driver.calls.at(1).operation, DriverCall::CardCount);
    // For two cards this is 2 + 2 = 4 calls; for a count of -3 it is 2 + 0, and the loop below
    // does not run.
    QCOMPARE(driver.calls.size(), std::size_t(2 + std::max(count, 0)));
    for (int card = 0; card < count; ++card)
        QCOMPARE(driver.calls.at(2 + card), (DriverCall{DriverCall::CardInfo, card}));
}

void InformationTest::failingCardShowsEmptyFields()
{
    RecordingDriver &driver = installRecordingDriver();
    driver.cardCountResult = 2;
    // Every field of the first card is filled, so anything carried over from it into the second
    // card's lines would show.
    driver.cards[0] = cardInfo(3, "Live", "EMU10K1", "SB Live", "SB Live 5.1", "SigmaTel");
    driver.cards.erase(1); // the second call fails and fills nothing

    // Skips the version line and the seven lines of card 0.
    const QStringList second = DriverInformationLines().mid(8);
    QCOMPARE(second, (QStringList{"card no: 1", "card type: 0", "card id: ", "driver: ", "name: ", "longname: ", "mixername: "}));
}

void InformationTest::textWithoutNulStaysInItsRoom()
{
    RecordingDriver &driver = installRecordingDriver();
    TCardInfo info{};
    // With every byte set, reading past the end of one field would run on into the next and give a
    // longer text than expected below.
    std::memset(&info, 'x', sizeof info); // no NUL anywhere, CardType included
    // Reset because its bytes were overwritten as well; the type is a number and has no part in
    // this test.
    info.CardType = 0;
    driver.cards[0] = info;

    const QStringList lines = DriverInformationLines();
    QCOMPARE(lines.at(3), "card id: " + QString(17, 'x'));
    QCOMPARE(lines.at(4), "driver: " + QString(17, 'x'));
    QCOMPARE(lines.at(5), "name: " + QString(33, 'x'));
    QCOMPARE(lines.at(6), "longname: " + QString(98, 'x'));
    QCOMPARE(lines.at(7), "mixername: " + QString(211, 'x'));
}

QTEST_MAIN(InformationTest)

#include "InformationTest.moc"
