// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/StderrLine.h"
#include "tests/support/BuiltLocale.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTest>

#include <cerrno>

// The program's lines on stderr: one line each, whatever they echo.
class StderrLineTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    StderrLineTest();

private Q_SLOTS:
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    void aLineIsOneLine();
    void errorTextsAreEnglishInEveryLanguage_data();
    void errorTextsAreEnglishInEveryLanguage();
};

StderrLineTest::StderrLineTest()
{
    // The body's name must be the one that the test gives to runInChild. The text holds a real
    // newline and a real escape character.
    runChildWhenAsked({{"aLineIsOneLine", [](const QStringList &) { sayLine(QByteArray("TARVENDOQUIL_CARD=\"1\n\x1b[31mred\"")); }}});
}

void StderrLineTest::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("escaped");
    QTest::newRow("plain") << QByteArray("hw:1 Live \"SB Live! 5.1\"") << QByteArray("hw:1 Live \"SB Live! 5.1\"");
    // The euro sign holds the byte 0x82, which as a code point would be a C1 control: characters
    // count here, not bytes.
    QTest::newRow("UTF-8 letters stay") << QByteArray("Kl\xc3\xa4nge \xe2\x82\xac") << QByteArray("Kl\xc3\xa4nge \xe2\x82\xac");
    QTest::newRow("newline") << QByteArray("Live\nfake line") << QByteArray("Live\\nfake line");
    QTest::newRow("tab and return") << QByteArray("a\tb\rc") << QByteArray("a\\tb\\rc");
    QTest::newRow("terminal escape") << QByteArray("\x1b[2J\x1b]0;title\x07") << QByteArray("\\x1b[2J\\x1b]0;title\\x07");
    // The length of 4 is given because the text would otherwise end at its NUL.
    QTest::newRow("NUL and DEL") << QByteArray("a\0b\x7f", 4) << QByteArray("a\\x00b\\x7f");
    // The bytes c2 9b are U+009B, which a terminal may take for ESC and "[" in one. The literal is
    // split because "\x9b2" would read as one longer hex number.
    QTest::newRow("C1 control in UTF-8") << QByteArray("a\xc2\x9b" "2J") << QByteArray("a\\u009b2J");
    // Doubling the backslash keeps a typed \n distinct from an escaped newline.
    QTest::newRow("backslash") << QByteArray("C:\\n") << QByteArray("C:\\\\n");
}

void StderrLineTest::controlCharactersAreEscaped()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, escaped);
    // The view carries its size, so a NUL inside the text reaches the function.
    const std::string result = escapedForLine(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(QByteArray::fromStdString(result), escaped);
}

void StderrLineTest::aLineIsOneLine()
{
    const ChildResult child = runInChild("aLineIsOneLine");
    QVERIFY(child.exited);
    // All of the child's stderr is compared: the prefix, the escaped text and the one real newline
    // that ends the line.
    QCOMPARE(child.err, QByteArray("tarvendoquil: TARVENDOQUIL_CARD=\"1\\n\\x1b[31mred\"\n"));
}

void StderrLineTest::errorTextsAreEnglishInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("de_DE") << QStringLiteral("de_DE");
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR");
}

void StderrLineTest::errorTextsAreEnglishInEveryLanguage()
{
    QFETCH(QString, locale);
    const BuiltLocale spoken(locale);
    // Without the translations the C library would answer in English anyway, and the comparisons
    // below would prove nothing.
    QVERIFY2(spoken.isSpoken(), "the C library does not speak the language (packages locales and libc-l10n)");
    QCOMPARE(QByteArray(errorText(EIO)), QByteArray("Input/output error"));
    QCOMPARE(QByteArray(errorText(ENOSPC)), QByteArray("No space left on device"));
    // No error has the number -1; the text for it leaves the number out.
    QCOMPARE(QByteArray(errorText(-1)), QByteArray("Unknown error"));
}

QTEST_GUILESS_MAIN(StderrLineTest)

#include "StderrLineTest.moc"
