// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/UnreadFields.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QTest>
#include <QTranslator>

#include <initializer_list>

Q_DECLARE_METATYPE(FieldSet)

// How the controls of fields never read are named: each once, in record
// order; on stderr English in every language, in the window as the window's
// language quotes and lists them.
class UnreadFieldsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void cleanup();
    void controlsAreNamedOnce_data();
    void controlsAreNamedOnce();
    void windowNamesThemInItsLanguage_data();
    void windowNamesThemInItsLanguage();
};

namespace
{
FieldSet fields(std::initializer_list<Field> list)
{
    FieldSet set;
    for (const Field field : list)
        set.set(static_cast<std::size_t>(field));
    return set;
}

// A translation of the two texts the names are made with, and nothing else.
class NamesTranslator : public QTranslator
{
public:
    NamesTranslator(const QString &language, const QString &quotes)
        : m_texts{{QStringLiteral("C"), language}, {QStringLiteral("\"%1\""), quotes}}
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, "UnreadFields") == 0 ? m_texts.value(QString::fromUtf8(sourceText)) : QString();
    }

private:
    const QHash<QString, QString> m_texts;
};
}

void UnreadFieldsTest::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void UnreadFieldsTest::controlsAreNamedOnce_data()
{
    QTest::addColumn<FieldSet>("unread");
    QTest::addColumn<QString>("named");
    QTest::newRow("none") << FieldSet() << QString();
    // Link flags are the panel's own: no control of the card holds them.
    QTest::newRow("links only") << fields({Field::MasterB, Field::WRearB}) << QString();
    QTest::newRow("both sides, one control") << fields({Field::CDR, Field::CDL}) << "\"CD Playback Volume\"";
    QTest::newRow("record order") << fields({Field::Enable3D, Field::WLFE, Field::AUXSwitchR, Field::AUXB, Field::MasterL})
                                  << "\"Master Playback Volume\", \"Aux Playback Switch\", \"Wave LFE Playback Volume\", "
                                     "\"3D Control - Switch\"";
}

// Untranslated, as the C and English locales are, the window's names are the
// line's, whatever the locale would list with: no "and" in English.
void UnreadFieldsTest::controlsAreNamedOnce()
{
    QFETCH(FieldSet, unread);
    QFETCH(QString, named);
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        QCOMPARE(unreadControls(unread), named);
        QCOMPARE(unreadControlsInWindowLanguage(unread), named);
    }
}

void UnreadFieldsTest::windowNamesThemInItsLanguage_data()
{
    QTest::addColumn<QString>("language"); // the translation's, not the locale's
    QTest::addColumn<QString>("quotes");
    QTest::addColumn<FieldSet>("unread");
    QTest::addColumn<QString>("named");
    const FieldSet one = fields({Field::WCenter});
    const FieldSet three = fields({Field::MasterR, Field::CDSwitchL, Field::WCenter});
    QTest::newRow("German, one") << "de" << "„%1“" << one << "„Wave Center Playback Volume“";
    QTest::newRow("German, three") << "de" << "„%1“" << three
                                   << "„Master Playback Volume“, „CD Playback Switch“ und „Wave Center Playback Volume“";
    QTest::newRow("French, two") << "fr" << "«\u00a0%1\u00a0»" << fields({Field::MasterL, Field::CDR})
                                 << "«\u00a0Master Playback Volume\u00a0» et «\u00a0CD Playback Volume\u00a0»";
}

// Translated, each language quotes and lists the names itself, in the
// translation's language even where the locale is another; the line on stderr
// keeps its English quotes and commas.
void UnreadFieldsTest::windowNamesThemInItsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, quotes);
    QFETCH(FieldSet, unread);
    QFETCH(QString, named);
    const QString english = unreadControls(unread);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    NamesTranslator translator(language, quotes);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString inWindow = unreadControlsInWindowLanguage(unread);
    const QString onStderr = unreadControls(unread);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(inWindow, named);
    QCOMPARE(onStderr, english);
    QVERIFY(onStderr.startsWith(QLatin1Char('"')));
}

QTEST_MAIN(UnreadFieldsTest)

#include "UnreadFieldsTest.moc"
