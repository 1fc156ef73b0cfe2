// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/system/TestStderrLine.h"

#include "system/StderrLine.h"
#include "tests/support/ChildProcess.h"

#include <QTest>

// Checks the escaping at two levels: escapedForLine directly, on a table of byte strings, and
// sayLine in a child process whose stderr is captured. The constructor registers the child's body
// under the name that aLineIsOneLine hands to runInChild, so the two names must stay equal.
TestStderrLine::TestStderrLine()
{
    runChildWhenAsked({{"aLineIsOneLine", [](const QStringList &) { sayLine(QByteArray("TARVENDOQUIL_CARD=\"1\n\x1b[31mred\"")); }}});
}

void TestStderrLine::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("escaped");
    QTest::newRow("plain") << QByteArray("hw:1 Live \"SB Live! 5.1\"") << QByteArray("hw:1 Live \"SB Live! 5.1\"");
    QTest::newRow("UTF-8 letters stay") << QByteArray("Kl\xc3\xa4nge \xe2\x82\xac") << QByteArray("Kl\xc3\xa4nge \xe2\x82\xac");
    QTest::newRow("newline") << QByteArray("Live\nfake line") << QByteArray("Live\\nfake line");
    QTest::newRow("tab and return") << QByteArray("a\tb\rc") << QByteArray("a\\tb\\rc");
    QTest::newRow("terminal escape") << QByteArray("\x1b[2J\x1b]0;title\x07") << QByteArray("\\x1b[2J\\x1b]0;title\\x07");
    // The length is given because a NUL would end the text early: a, NUL, b and DEL make 4 bytes.
    QTest::newRow("NUL and DEL") << QByteArray("a\0b\x7f", 4) << QByteArray("a\\x00b\\x7f");
    // The literal is split so that the 2 is not read as a further digit of \x9b.
    QTest::newRow("C1 control in UTF-8") << QByteArray("a\xc2\x9b" "2J") << QByteArray("a\\u009b2J");
    QTest::newRow("backslash") << QByteArray("C:\\n") << QByteArray("C:\\\\n");
}

void TestStderrLine::controlCharactersAreEscaped()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, escaped);
    // The size is passed along, so bytes after a NUL are escaped too.
    const std::string result = escapedForLine(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(QByteArray::fromStdString(result), escaped);
}

void TestStderrLine::aLineIsOneLine()
{
    const ChildResult child = runInChild("aLineIsOneLine");
    QVERIFY(child.exited);
    QCOMPARE(child.err, QByteArray("tarvendoquil: TARVENDOQUIL_CARD=\"1\\n\\x1b[31mred\"\n"));
}

QTEST_GUILESS_MAIN(TestStderrLine)
