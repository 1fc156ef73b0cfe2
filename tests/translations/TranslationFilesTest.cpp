// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"
#include "tests/translations/Typography.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The translation files of the window: complete, true to the English texts'
// placeholders and mnemonics, and up to date with the sources.
class TranslationFilesTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { isolateTestProgram(); }

    // One message of a .ts file.
    struct Message {
        QString context;
        QString source;
        QString comment;
        QString translation;
        QString type; // "unfinished", "obsolete", "vanished", or none
        bool hasTranslation = false;

        QString where() const;
    };

private Q_SLOTS:
    void initTestCase();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void placeholdersAndMnemonicsAreKept_data();
    void placeholdersAndMnemonicsAreKept();
    void loadAndSaveKeepTheirShortcuts_data();
    void loadAndSaveKeepTheirShortcuts();
    void textsFollowTheLanguagesTypography_data();
    void textsFollowTheLanguagesTypography();
    void namesAreListedInTheLanguage_data();
    void namesAreListedInTheLanguage();
    void templateTranslatesNothing();
    void filesHoldEveryTextOfTheSources_data();
    void filesHoldEveryTextOfTheSources();

private:
    // The messages of each file in the tree, by language.
    QHash<QString, QList<Message>> m_files;
};

namespace
{
// Reads the .ts files as XML and checks them message by message. initTestCase parses each file
// once into m_files, which the later tests only read; QTest runs it first and leaves the others
// out if it fails. The tests over these two languages gather their findings in a list where they
// can, so one run shows every bad message. The last test lets lupdate work on a temporary copy and
// compares the result with m_files, so the files in the tree are not written.
const QStringList Languages = {QStringLiteral("de"), QStringLiteral("fr")};

using Message = TranslationFilesTest::Message;

// Every message of a .ts file, in the file's order; nothing when the file cannot be read.
QList<Message> readMessages(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            // A context names itself once, ahead of its messages, so the name holds for each
            // message until the next one replaces it.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message{context, {}, {}, {}, {}, false};
            // This loop ends at the message's own end tag, so each branch has to read its element
            // to the end; otherwise the next call would step into it or stop too early.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    message.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    // The attributes must be fetched first: readElementText moves on to the end
                    // tag, which has none.
                    message.type = xml.attributes().value(QStringLiteral("type")).toString();
                    // A nested element, such as a plural form, is an error to readElementText and
                    // so ends up in problem.
                    message.translation = xml.readElementText();
                    // Tells a message without any translation element from one whose element is
                    // empty.
                    message.hasTranslation = true;
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    // The messages read before the error are still returned, so a caller must look at problem and
    // not just at the list. It is written only on failure and has to be empty beforehand.
    if (xml.hasError())
        *problem = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// English is the template, which must stay untranslated, so it is here but not in Languages.
const QStringList AllFiles = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};

QString translationFile(const QString &language)
{
    return QStringLiteral(TARVENDOQUIL_TRANSLATIONS_DIR "/tarvendoquil_%1.ts").arg(language);
}

// The numbers of the placeholders, sorted: "%2 of %1" gives 1, 2.
QList<int> placeholders(const QString &text)
{
    // "%L1" counts as 1 like "%1", and at most two digits belong to a number, as in QString::arg.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2})"));
    QList<int> numbers;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        numbers << match.captured(1).toInt();
    // Sorted, a translation may reorder its placeholders, but repeats stay: "%1 %1" does not equal
    // "%1".
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The letters that an "&" marks as mnemonics; "&&" is an ampersand, not a mark.
QString mnemonics(const QString &text)
{
    QString letters;
    // The last character is not looked at, since an "&" there has no letter to mark. In "R&&B
    // &Mix" the pair is skipped as a whole and the result is "m".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&')
            ++i;
        else if (!text.at(i + 1).isSpace())
            letters += text.at(i + 1).toLower();
    }
    return letters;
}

// The column's name must match the QFETCH in the tests that use these rows, and the row's name
// tells which language failed.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}
}

QString TranslationFilesTest::Message::where() const
{
    return context + QStringLiteral(": \"") + source + QLatin1Char('"');
}

void TranslationFilesTest::initTestCase()
{
    for (const QString &language : AllFiles) {
        QString problem;
        m_files.insert(language, readMessages(translationFile(language), &problem));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Without messages the loops of the later tests would have nothing to check and would
        // pass.
        QVERIFY2(!m_files.value(language).isEmpty(), qPrintable(language));
    }
}

void TranslationFilesTest::everyMessageIsTranslated_data()
{
    addLanguageRows();
}

void TranslationFilesTest::everyMessageIsTranslated()
{
    QFETCH(QString, language);
    const QList<Message> messages = m_files.value(language);
    QStringList untranslated;
    for (const Message &message : messages) {
        // A finished message carries no type at all, so any type counts as untranslated, even
        // beside a filled-in text.
        if (!message.hasTranslation || !message.type.isEmpty() || message.translation.trimmed().isEmpty())
            untranslated << message.where() + (message.type.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(message.type));
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TranslationFilesTest::placeholdersAndMnemonicsAreKept_data()
{
    addLanguageRows();
}

void TranslationFilesTest::placeholdersAndMnemonicsAreKept()
{
    QFETCH(QString, language);
    const QList<Message> messages = m_files.value(language);
    QStringList broken;
    for (const Message &message : messages) {
        if (placeholders(message.translation) != placeholders(message.source))
            broken << message.where() + QStringLiteral(": the placeholders of \"%1\"").arg(message.translation);
        // Only the number of marks has to agree, as a language picks its own letter: "&Load" gives
        // l and "&Charger" gives c, one each.
        if (mnemonics(message.translation).size() != mnemonics(message.source).size())
            broken << message.where() + QStringLiteral(": the mnemonics of \"%1\"").arg(message.translation);
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TranslationFilesTest::loadAndSaveKeepTheirShortcuts_data()
{
    addLanguageRows();
}

void TranslationFilesTest::loadAndSaveKeepTheirShortcuts()
{
    // Alt+L and Alt+S belong to the items in every language. While the menu
    // is open a mnemonic answers to its letter with Alt too, so Load's
    // letter must not be S, nor Save's L, nor may the two share one.
    QFETCH(QString, language);
    const QList<Message> messages = m_files.value(language);
    // The text returned for a missing message is 15 characters long, so the size checks below fail
    // and show it.
    const auto mnemonicOf = [&messages](const QString &source) {
        for (const Message &message : messages) {
            if (message.context == u"FormVolume" && message.source == source)
                return mnemonics(message.translation);
        }
        return QStringLiteral("not in the file");
    };
    const QString load = mnemonicOf(QStringLiteral("&Load"));
    const QString save = mnemonicOf(QStringLiteral("&Save"));
    // The comparison further down is meant for single letters, so a translation with no mark or
    // with two has to fail first.
    QCOMPARE(load.size(), 1);
    QCOMPARE(save.size(), 1);
    QVERIFY2(load != u"s" && save != u"l" && load != save, qPrintable(QStringLiteral("Load on %1, Save on %2").arg(load, save)));
}

void TranslationFilesTest::textsFollowTheLanguagesTypography_data()
{
    addLanguageRows();
}

// German and French quote as they do, not as English does, and French keeps
// its no-break spaces.
void TranslationFilesTest::textsFollowTheLanguagesTypography()
{
    QFETCH(QString, language);
    QStringList faults;
    for (const Message &message : m_files.value(language)) {
        for (const QString &fault : typographyFaults(language, message.translation))
            faults << message.where() + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationFilesTest::namesAreListedInTheLanguage_data()
{
    addLanguageRows();
}

// Several names in a sentence are joined as the translation's own language
// lists them: the locale that the translation names is of that language.
void TranslationFilesTest::namesAreListedInTheLanguage()
{
    QFETCH(QString, language);
    QString named;
    for (const Message &message : m_files.value(language)) {
        if (message.context == u"UnreadFields" && message.source == u"C")
            named = message.translation;
    }
    QCOMPARE(QLocale(named).language(), QLocale(language).language());
}

void TranslationFilesTest::templateTranslatesNothing()
{
    // The template is English as written: whoever starts a language from it
    // finds every message still to do, and English put first stays English.
    for (const Message &message : m_files.value(QStringLiteral("en"))) {
        QVERIFY2(message.type == u"unfinished" && message.translation.isEmpty(), qPrintable(message.where()));
    }
}

void TranslationFilesTest::filesHoldEveryTextOfTheSources_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : AllFiles)
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationFilesTest::filesHoldEveryTextOfTheSources()
{
    // lupdate over the sources, on a copy: it must find exactly the file's
    // messages, none new and none gone, and warn of nothing.
    QFETCH(QString, language);
    QFile listing(QStringLiteral(TARVENDOQUIL_WINDOW_TEXT_SOURCES));
    QVERIFY2(listing.open(QIODevice::ReadOnly), qPrintable(listing.fileName()));
    const QStringList sources = QString::fromUtf8(listing.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!sources.isEmpty());

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("tarvendoquil_%1.ts").arg(language));
    QVERIFY(QFile::copy(translationFile(language), copy));
    QProcess lupdate;
    // With -no-obsolete a message that the sources no longer hold is dropped from the copy, and so
    // shows up as a difference below.
    lupdate.start(QStringLiteral(TARVENDOQUIL_LUPDATE),
                  QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none")} + sources
                      + QStringList{QStringLiteral("-ts"), copy});
    // False also when lupdate could not be started, not only when it takes longer than a minute.
    QVERIFY(lupdate.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(lupdate.readAllStandardError());
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);
    // Without its first letter the word matches both "Warning" and "warning".
    QVERIFY2(!errors.contains(QLatin1String("arning")), qPrintable(errors));

    QString problem;
    const QList<Message> found = readMessages(copy, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // A message is known by context, source and comment, so "&Load" without a comment becomes
    // FormVolume: "&Load"/. The translation is left out, and sorting makes the order in the file
    // irrelevant.
    const auto keys = [](const QList<Message> &messages) {
        QStringList list;
        for (const Message &message : messages)
            list << message.where() + QLatin1Char('/') + message.comment;
        list.sort();
        return list;
    };
    QCOMPARE(keys(found), keys(m_files.value(language)));
}

QTEST_MAIN(TranslationFilesTest)

#include "TranslationFilesTest.moc"
