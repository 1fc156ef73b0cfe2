// SPDX-License-Identifier: GPL-2.0-or-later
#include "system/StderrLine.h"
#include "system/Words.h"
#include "tests/support/BuiltLocale.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QTest>
#include <QTranslator>

#include <cerrno>

// Words in English and in the window's language: each pattern and each of its
// parts in its language, every placeholder filled once, values as they are.
class WordsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void cleanup();
    void placeholdersAreFilledOnce_data();
    void placeholdersAreFilledOnce();
    void eachPartIsInItsLanguage();
    void untranslatedBothAreEnglish();
    void systemErrorsAreTheCLibrarys();
};

namespace
{
constexpr char Context[] = "WordsTest";

// A translation of a few patterns of the context above, as a language whose
// word order differs from English would have them.
class FewPatterns : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QByteArray, QString> patterns{
            {"%1 is not writable", QStringLiteral("nicht beschreibbar ist %1")},
            {"its folder", QStringLiteral("der Ordner der Datei")},
            {"the folder of \"%1\"", QStringLiteral("der Ordner von „%1“")},
            {"%1 cannot be read: %2", QStringLiteral("%2 – so kann %1 nicht gelesen werden")},
        };
        return QByteArray(context) == Context ? patterns.value(source) : QString();
    }
};

Words said(const char *pattern, const QList<Words::Part> &parts = {})
{
    return Words(Context, pattern, parts);
}
}

void WordsTest::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
}

void WordsTest::placeholdersAreFilledOnce_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("english");
    QTest::newRow("a path that holds %1") << "\"%1\" is %2" << QStringList{"/home/u/50%1off", "large"} << "\"/home/u/50%1off\" is large";
    QTest::newRow("a path that holds %2") << "\"%1\" is %2" << QStringList{"/home/u/a%2b", "large"} << "\"/home/u/a%2b\" is large";
    QTest::newRow("a later part that holds %1") << "%1 of %2" << QStringList{"x", "%1"} << "x of %1";
    QTest::newRow("placeholders out of order") << "%2 before %1" << QStringList{"one", "two"} << "two before one";
    QTest::newRow("a placeholder twice") << "%1 and %1" << QStringList{"a"} << "a and a";
    QTest::newRow("a placeholder without its part") << "%1 and %3" << QStringList{"a", "b"} << "a and %3";
    QTest::newRow("a percent sign of its own") << "100% of %1, %0 and %" << QStringList{"it"} << "100% of it, %0 and %";
}

// Each placeholder of the pattern is its part, once: a value that holds a
// placeholder of its own stays as it is, as QString::arg() part after part
// would not leave it.
void WordsTest::placeholdersAreFilledOnce()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, values);
    QFETCH(QString, english);
    QList<Words::Part> parts;
    for (const QString &value : values)
        parts << value;
    const QByteArray source = pattern.toUtf8();
    const Words words(Context, source.constData(), parts);
    QCOMPARE(words.english(), english);
    QCOMPARE(words.inWindowLanguage(), english);
}

// English is every pattern's source filled with the parts' English; the
// window's language every pattern's translation filled with the parts'
// translations, in the translation's order; values are the same in both, a
// "%1" in a path too.
void WordsTest::eachPartIsInItsLanguage()
{
    auto *const translator = new FewPatterns;
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator);

    const Words ownFolder = said("%1 is not writable", {said("its folder")});
    QCOMPARE(ownFolder.english(), "its folder is not writable");
    QCOMPARE(ownFolder.inWindowLanguage(), "nicht beschreibbar ist der Ordner der Datei");

    const QString path = QStringLiteral("/home/u/%1 and %2/dots.ini");
    const Words linked = said("%1 is not writable", {said("the folder of \"%1\"", {path})});
    QCOMPARE(linked.english(), "the folder of \"/home/u/%1 and %2/dots.ini\" is not writable");
    QCOMPARE(linked.inWindowLanguage(), "nicht beschreibbar ist der Ordner von „/home/u/%1 and %2/dots.ini“");

    // A pattern that has no translation is English, its parts still translated.
    const Words untranslated = said("%1 is open to other users (mode 0%2)", {said("its folder"), QStringLiteral("777")});
    QCOMPARE(untranslated.english(), "its folder is open to other users (mode 0777)");
    QCOMPARE(untranslated.inWindowLanguage(), "der Ordner der Datei is open to other users (mode 0777)");

    const Words numbered = said("%1 cannot be read: %2", {42, said("its folder")});
    QCOMPARE(numbered.english(), "42 cannot be read: its folder");
    QCOMPARE(numbered.inWindowLanguage(), "der Ordner der Datei – so kann 42 nicht gelesen werden");
}

// Without a translator, as in the commands and in the C locale, the window's
// language is English word for word.
void WordsTest::untranslatedBothAreEnglish()
{
    const Words words = said("%1 cannot be read: %2", {said("the folder of \"%1\"", {QStringLiteral("/tmp/x")}), Words::systemError(EIO)});
    QCOMPARE(words.english(), "the folder of \"/tmp/x\" cannot be read: Input/output error");
    QCOMPARE(words.inWindowLanguage(), words.english());
    QVERIFY(!words.isEmpty());
    QVERIFY(Words().isEmpty());
}

// A system error is the C library's English text on stderr, whatever the
// locale, and its text in the language of its messages in the window.
void WordsTest::systemErrorsAreTheCLibrarys()
{
    QCOMPARE(Words::systemError(EISDIR).inWindowLanguage(), "Is a directory");
    {
        const BuiltLocale german(QStringLiteral("de_DE"));
        QVERIFY2(german.isSpoken(), "the C library does not speak the language (packages locales and libc-l10n)");
        const Words error = Words::systemError(EIO);
        QCOMPARE(error.english(), "Input/output error");
        QCOMPARE(error.inWindowLanguage(), "Eingabe-/Ausgabefehler");
        // An error that the C library does not know is the same in both.
        QCOMPARE(Words::systemError(-1).english(), QString::fromLatin1(errorText(-1)));
        QCOMPARE(Words::systemError(-1).inWindowLanguage(), QString::fromLatin1(errorText(-1)));
    }
    {
        const BuiltLocale french(QStringLiteral("fr_FR"));
        QVERIFY2(french.isSpoken(), "the C library does not speak the language (packages locales and libc-l10n)");
        const Words error = Words::systemError(EISDIR);
        QCOMPARE(error.english(), "Is a directory");
        QCOMPARE(error.inWindowLanguage(), "est un dossier");
    }
}

QTEST_GUILESS_MAIN(WordsTest)

#include "WordsTest.moc"
