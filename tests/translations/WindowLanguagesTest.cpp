// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/support/BuiltLocale.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/SimulatedTestCard.h"
#include "translations/WindowLanguages.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/stat.h>

// The window in the user's language: German and French texts, the locale's
// decimal sign in the dB texts, Alt+L and Alt+S in every language, Qt's own
// buttons translated too, and exactly the English texts where English or C
// comes first or the language has no translation.
class WindowLanguagesTest : public QObject
{
    Q_OBJECT

public:
    WindowLanguagesTest();
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void init();
    void cleanup();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void realCardNamesStayAsTheDriverGivesThem();
    void sourceTextsStay_data();
    void sourceTextsStay();
    void textsFitTheirComponents_data();
    void textsFitTheirComponents();
    void everyShownTextIsTranslatable();
    void saveRefusalSpeaksTheLanguage_data();
    void saveRefusalSpeaksTheLanguage();
    void profileRefusalSpeaksTheLanguage_data();
    void profileRefusalSpeaksTheLanguage();
    void messagesLocale_data();
    void messagesLocale();
    void environmentChoosesTheLanguage_data();
    void environmentChoosesTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
// Builds the window under various locales and compares the texts it shows with those expected. In
// most tests a row's locale goes through speak, which sets the default locale and installs the
// translators, and only then is the panel built, since the window takes its texts while it is
// made. init and cleanup give each row a new folder and take translators and locale away again.
// How the environment chooses a language is tested apart: messagesLocale changes variables in this
// process, while environmentChoosesTheLanguage asks a child process whose body the constructor
// registers.
const QString Minus(QChar(0x2212));

// The window on a simulated card of its own, which has the real card's dB scales.
std::unique_ptr<PanelFixture> panelOnSimulatedCard(const QTemporaryDir &dir)
{
    // The driver's path lies in dir, and init makes a new dir for each row, so no row meets what
    // an earlier one left there.
    return std::make_unique<PanelFixture>(
        std::make_unique<SimulatedDriver>(SimulatedTestVersion, dir.filePath(QStringLiteral("tarvendoquil/simulated-card"))));
}

// The window's own texts and Qt's, in the locale's language as the program chooses it.
void speak(const QLocale &locale)
{
    // Words and number format are separate: the en_DE row expects no translator at all and still a
    // decimal comma.
    QLocale::setDefault(locale);
    installWindowLanguages(*QCoreApplication::instance(), locale);
}

QString cancelButtonText()
{
    // The text of a standard button comes from Qt's own translations, so this shows whether Qt's
    // translator is in place beside the window's. The box is never shown.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// Every source text comes back in brackets, so a text shown without them has
// not been through a translation.
class MarkingTranslator : public QTranslator
{
public:
    // QTranslator calls itself empty while no file is loaded, and installTranslator then reports
    // failure.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Context, comment and count play no part: "&Load" becomes "[&Load]" wherever it is asked
        // for.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};
}

WindowLanguagesTest::WindowLanguagesTest()
{
    // The program's own path from the environment to its translators, in a
    // process that reads the environment afresh: the languages of what it
    // installed, in order ("de de": the window's and Qt's), or "none".
    runChildWhenAsked({{"installedLanguages", [](const QStringList &) {
                            installWindowLanguages(*QCoreApplication::instance(), userLanguages());
                            QStringList languages;
                            for (const QTranslator *const translator : QCoreApplication::instance()->findChildren<QTranslator *>())
                                languages << QLocale::languageToCode(QLocale(translator->language()).language());
                            std::printf("%s\n", languages.isEmpty() ? "none" : qPrintable(languages.join(QLatin1Char(' '))));
                        }},
                       // A Save in the window of the locale that the first argument names, whose reads of
                       // the other arguments' controls failed: the text of each box that refused it.
                       {"refuseSave", [](const QStringList &arguments) {
                            speak(QLocale(arguments.value(0)));
                            const QStringList unread = arguments.mid(1);
                            const PanelFixture panel([&unread](RecordingDriver &driver) {
                                for (const QString &control : unread)
                                    driver.failedReads[driver.ids.at(control.toStdString())] = -EIO;
                            });
                            std::fputs(boxesOfSave(*panel.form).join(QLatin1Char('\n')).toUtf8().constData(), stdout);
                        }},
                       // A Save in the window of the locale that the first argument names, with the C
                       // library's locale that the second names (none when empty), into the
                       // configuration folder that the third names: the text of each box that refused it.
                       {"refuseProfileSave", [](const QStringList &arguments) {
                            qputenv("XDG_CONFIG_HOME", QFile::encodeName(arguments.value(2)));
                            const std::optional<BuiltLocale> cLibrary = arguments.value(1).isEmpty()
                                ? std::nullopt
                                : std::make_optional<BuiltLocale>(arguments.value(1));
                            if (cLibrary && !cLibrary->isSpoken()) {
                                std::fputs("the C library does not speak the language (packages locales and libc-l10n)", stdout);
                                return;
                            }
                            speak(QLocale(arguments.value(0)));
                            const PanelFixture panel;
                            std::fputs(boxesOfSave(*panel.form).join(QLatin1Char('\n')).toUtf8().constData(), stdout);
                        }}});
}

void WindowLanguagesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// QTest calls this after each row, also after a failed one. sourceTextsStay depends on that, as it
// expects to find no translator left over.
void WindowLanguagesTest::cleanup()
{
    // A translator leaves the application as it is deleted.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale::system());
    m_dir.reset();
}

void WindowLanguagesTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("linkTip");
    QTest::addColumn<QString>("decibels"); // the right front slider one step below 100
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("cardLine"); // the text area gives a no-break space as a space
    QTest::addColumn<QString>("cardName"); // the simulated card's, a text of ours
    QTest::addColumn<QString>("cardLongName");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                           << "Creative SBLive 5.1 Tarvendoquil (simulierte Karte)" << "3D-Effekt" << "3D-Effekt einschalten"
                           << "&Laden" << "&Speichern" << "CD links und rechts koppeln" << Minus + "0,4 dB"
                           << "Tarvendoquil, Lautstärkeregler für die Creative SB Live! 5.1" << "Karte Nr.: 0"
                           << "Name: SB Live! 5.1 (simuliert)"
                           << "Vollständiger Name: Simulierte SB Live! 5.1: Es wird keine Soundkarte verwendet" << "Abbrechen";
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria)
                           << "Creative SBLive 5.1 Tarvendoquil (simulierte Karte)" << "3D-Effekt" << "3D-Effekt einschalten"
                           << "&Laden" << "&Speichern" << "CD links und rechts koppeln" << Minus + "0,4 dB"
                           << "Tarvendoquil, Lautstärkeregler für die Creative SB Live! 5.1" << "Karte Nr.: 0"
                           << "Name: SB Live! 5.1 (simuliert)"
                           << "Vollständiger Name: Simulierte SB Live! 5.1: Es wird keine Soundkarte verwendet" << "Abbrechen";
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France)
                           << "Creative SBLive 5.1 Tarvendoquil (carte simulée)" << "Effet 3D" << "Activer l’effet 3D"
                           << "&Charger" << "&Enregistrer" << "Lier les canaux gauche et droit (CD)" << Minus + "0,4\u00a0dB"
                           << "Tarvendoquil, table de mixage pour la Creative SB Live! 5.1" << "carte n° : 0"
                           << "nom : SB Live! 5.1 (simulée)"
                           << "nom complet : SB Live! 5.1 simulée : aucune carte son n’est utilisée" << "Annuler";
}

void WindowLanguagesTest::windowSpeaksTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, caption);
    QFETCH(QString, group);
    QFETCH(QString, box);
    QFETCH(QString, load);
    QFETCH(QString, save);
    QFETCH(QString, linkTip);
    QFETCH(QString, decibels);
    QFETCH(QString, firstLine);
    QFETCH(QString, cardLine);
    QFETCH(QString, cardName);
    QFETCH(QString, cardLongName);
    QFETCH(QString, cancel);
    speak(locale);
    const std::unique_ptr<PanelFixture> panel = panelOnSimulatedCard(*m_dir);
    TFormVolume &form = *panel->form;

    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.GroupBox3D->title(), group);
    QCOMPARE(form.CheckBoxEnable3D->text(), box);
    QCOMPARE(form.MenuItemLoad->text(), load);
    QCOMPARE(form.MenuItemSave->text(), save);
    QCOMPARE(form.CheckBoxCDB->toolTip(), linkTip);
    QTest::keyClick(form.TrackBarWFrontR, Qt::Key_Down);
    QCOMPARE(form.TrackBarWFrontR->toolTip(), decibels);
    QCOMPARE(form.EditWFrontR->toolTip(), decibels);
    const QStringList lines = form.MemoAbout->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), firstLine);
    QVERIFY2(lines.contains(cardLine), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.contains(cardName), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.contains(cardLongName), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(cancelButtonText(), cancel);

    // The picture for whoever checks by eye that every text fits.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.grab().save(QStringLiteral("window-%1.png").arg(QLatin1String(QTest::currentDataTag()))));

    // The shortcuts are the same in every language, and act without the menu.
    QCOMPARE(form.MenuItemLoad->shortcut(), QKeySequence(QStringLiteral("Alt+L")));
    QCOMPARE(form.MenuItemSave->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    for (QAction *const item : {form.MenuItemLoad, form.MenuItemSave}) {
        QAction *const other = item == form.MenuItemLoad ? form.MenuItemSave : form.MenuItemLoad;
        QSignalSpy chosen(item, &QAction::triggered);
        QSignalSpy notChosen(other, &QAction::triggered);
        QTest::keyClick(QApplication::focusWidget(), item == form.MenuItemLoad ? Qt::Key_L : Qt::Key_S, Qt::AltModifier);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(notChosen.size(), 0);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
}

void WindowLanguagesTest::realCardNamesStayAsTheDriverGivesThem()
{
    speak(QLocale(QLocale::German, QLocale::Germany));
    // A card that is not the simulated one but goes by its names.
    const PanelFixture panel([](RecordingDriver &driver) {
        TCardInfo &info = driver.cards[0];
        std::strcpy(info.Name, "SB Live! 5.1 (simulated)");
        std::strcpy(info.LongName, "Simulated SB Live! 5.1: no sound card is in use");
    });
    const QStringList lines = panel.form->MemoAbout->toPlainText().split(QLatin1Char('\n'));
    QVERIFY2(lines.contains("Name: SB Live! 5.1 (simulated)"), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.contains("Vollständiger Name: Simulated SB Live! 5.1: no sound card is in use"), qPrintable(lines.join(QLatin1Char('\n'))));
}

void WindowLanguagesTest::sourceTextsStay_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("decibels");
    QTest::newRow("C") << QLocale::c() << Minus + "0.4 dB";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << Minus + "0.4 dB";
    // English words with German numbers, so the comma must come from the locale and not from a
    // translation.
    QTest::newRow("en_DE") << QLocale(QLocale::English, QLocale::Germany) << Minus + "0,4 dB";
    // A language without a translation: English words, its own numbers.
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << Minus + "0,4 dB";
}

void WindowLanguagesTest::sourceTextsStay()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, decibels);
    speak(locale);
    QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
    const std::unique_ptr<PanelFixture> panel = panelOnSimulatedCard(*m_dir);
    TFormVolume &form = *panel->form;
    QCOMPARE(form.windowTitle(), "Creative SBLive 5.1 Tarvendoquil (simulated card)");
    QCOMPARE(form.GroupBoxWFCRLFE->title(), "Wave Front/Center/Rear/LFE");
    QCOMPARE(form.CheckBoxEnable3D->text(), "Enable 3D effect");
    QCOMPARE(form.MenuItemLoad->text(), "&Load");
    QCOMPARE(form.MenuItemSave->text(), "&Save");
    QCOMPARE(form.CheckBoxCDB->toolTip(), "CD link left and right");
    const QStringList lines = form.MemoAbout->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(2), "uniaudio version: 1.02");
    QCOMPARE(lines.value(7), "name: SB Live! 5.1 (simulated)");
    QCOMPARE(lines.value(8), "longname: Simulated SB Live! 5.1: no sound card is in use");
    QTest::keyClick(form.TrackBarWFrontR, Qt::Key_Down);
    QCOMPARE(form.TrackBarWFrontR->toolTip(), decibels);
    QCOMPARE(cancelButtonText(), "Cancel");
}

void WindowLanguagesTest::textsFitTheirComponents_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en") << QLocale::c();
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France);
}

void WindowLanguagesTest::textsFitTheirComponents()
{
    // The window has a fixed size: a caption wider than its group or box would be cut.
    QFETCH(QLocale, locale);
    speak(locale);
    const std::unique_ptr<PanelFixture> panel = panelOnSimulatedCard(*m_dir);
    QStringList tooWide;
    for (const QGroupBox *const group : panel->form->findChildren<QGroupBox *>()) {
        // The caption where the style puts it, and the frame's corner still beyond it.
        QStyleOptionGroupBox option;
        // QGroupBox fills its own option in a protected method, so the fields that decide where
        // the caption goes are set by hand here and have to match what the group box would use.
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // This is the first pixel after the text, measured from where the style starts the
        // caption.
        const int captionEnd = caption.left() + group->fontMetrics().horizontalAdvance(group->title());
        // right() is the last pixel inside a QRect, hence the + 1. The second test keeps 4 pixels
        // for the corner of the frame: in a group 100 wide, a caption that starts at 8 and is 90
        // long ends at 98, which is more than 96, and is reported.
        if (captionEnd > caption.right() + 1 || captionEnd > group->width() - 4)
            tooWide << QStringLiteral("%1 (to %2 of %3 pixels)").arg(group->title()).arg(captionEnd).arg(group->width());
    }
    for (const QCheckBox *const box : panel->form->findChildren<QCheckBox *>()) {
        // The size hint covers the box and its text together. Boxes without a text have nothing
        // that could be cut and are passed over.
        if (!box->text().isEmpty() && box->sizeHint().width() > box->width())
            tooWide << QStringLiteral("%1 (%2 of %3 pixels)").arg(box->text()).arg(box->sizeHint().width()).arg(box->width());
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1String(", "))));
}

void WindowLanguagesTest::everyShownTextIsTranslatable()
{
    MarkingTranslator marking;
    // The translator has to be installed before the window is built, so that every lookup made
    // meanwhile comes back in brackets.
    QCoreApplication::installTranslator(&marking);
    const std::unique_ptr<PanelFixture> panel = panelOnSimulatedCard(*m_dir);
    TFormVolume &form = *panel->form;
    // The texts already set keep their brackets, so the translator can go before they are read.
    QCoreApplication::removeTranslator(&marking);

    QStringList untranslated;
    // Empty texts and plain whole numbers need no translation. So "100" and "[Enable 3D effect]"
    // pass, while a bare "Enable 3D effect" is listed with the name of its widget.
    const auto check = [&untranslated](const QString &where, const QString &text) {
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        if (text.isEmpty() || number.match(text).hasMatch())
            return;
        if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']')))
            untranslated << where + QStringLiteral(": ") + text;
    };
    // findChildren leaves out the form itself, whose title has to be checked as well.
    QList<QWidget *> widgets = form.findChildren<QWidget *>();
    widgets.prepend(&form);
    for (const QWidget *const widget : widgets) {
        const QString name = widget->objectName();
        check(name + QStringLiteral(" caption"), widget->windowTitle());
        check(name + QStringLiteral(" accessible name"), widget->accessibleName());
        check(name + QStringLiteral(" accessible description"), widget->accessibleDescription());
        check(name + QStringLiteral(" tooltip"), widget->toolTip());
        if (const auto *const group = qobject_cast<const QGroupBox *>(widget))
            check(name, group->title());
        // QAbstractButton covers check boxes and push buttons alike.
        if (const auto *const button = qobject_cast<const QAbstractButton *>(widget))
            check(name, button->text());
        if (const auto *const label = qobject_cast<const QLabel *>(widget))
            check(name, label->text());
        if (const auto *const edit = qobject_cast<const QLineEdit *>(widget))
            check(name, edit->text());
    }
    // Menu items are actions and not widgets, so the loop above does not reach their texts.
    for (const QAction *const item : form.findChildren<QAction *>())
        check(item->objectName(), item->text());
    const QStringList lines = form.MemoAbout->toPlainText().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        check(QStringLiteral("MemoAbout line %1").arg(i + 1), lines.at(i));
    // An empty text area splits into a single empty line, which check lets pass, so the number of
    // lines is tested separately.
    QVERIFY(lines.size() > 2);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void WindowLanguagesTest::saveRefusalSpeaksTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArrayList>("unread"); // the controls whose read fails
    QTest::addColumn<QString>("refusal");       // the controls as the driver names them
    const QByteArrayList one{CDVolumeControl};
    const QByteArrayList two{AuxVolumeControl, WaveLFEVolumeControl};
    const QByteArrayList three{CDVolumeControl, AuxVolumeControl, WaveLFEVolumeControl};
    const QString english = QStringLiteral("The settings were not saved:\nthe card's %1 could not be read.");
    // English, untranslated, keeps its own quotes and list whatever the locale would list with.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QByteArray name = locale.name().toLatin1();
        QTest::addRow("%s, one", name.data()) << locale << one << english.arg("\"CD Playback Volume\"");
        QTest::addRow("%s, two", name.data()) << locale << two << english.arg("\"Aux Playback Volume\", \"Wave LFE Playback Volume\"");
        QTest::addRow("%s, three", name.data())
            << locale << three << english.arg("\"CD Playback Volume\", \"Aux Playback Volume\", \"Wave LFE Playback Volume\"");
    }
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString inGerman = QStringLiteral("Die Einstellungen wurden nicht gespeichert:\nDie Karte lieferte keinen Wert für %1.");
    QTest::newRow("de_DE, one") << german << one << inGerman.arg("„CD Playback Volume“");
    QTest::newRow("de_DE, two") << german << two << inGerman.arg("„Aux Playback Volume“ und „Wave LFE Playback Volume“");
    QTest::newRow("de_DE, three") << german << three
                                  << inGerman.arg("„CD Playback Volume“, „Aux Playback Volume“ und „Wave LFE Playback Volume“");
    const QLocale french(QLocale::French, QLocale::France);
    const QString inFrench = QStringLiteral("Les réglages n’ont pas été enregistrés\u00a0:\nlecture impossible sur la carte\u00a0: %1.");
    QTest::newRow("fr_FR, one") << french << one << inFrench.arg("«\u00a0CD Playback Volume\u00a0»");
    QTest::newRow("fr_FR, two") << french << two
                                << inFrench.arg("«\u00a0Aux Playback Volume\u00a0» et «\u00a0Wave LFE Playback Volume\u00a0»");
    QTest::newRow("fr_FR, three") << french << three
                                  << inFrench.arg("«\u00a0CD Playback Volume\u00a0», «\u00a0Aux Playback Volume\u00a0» et "
                                                  "«\u00a0Wave LFE Playback Volume\u00a0»");
}

// The box that refuses a Save of values the card never gave is the window's
// text, in its language, all of it: the names quoted as the language quotes
// them and listed as it lists, while the line on stderr stays English. In a
// child, whose stderr holds that line alone.
void WindowLanguagesTest::saveRefusalSpeaksTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArrayList, unread);
    QFETCH(QString, refusal);
    QStringList arguments{locale.name()};
    QByteArrayList quoted;
    for (const QByteArray &control : unread) {
        arguments << QString::fromLatin1(control);
        quoted << '"' + control + '"';
    }
    const ChildResult child = runInChild("refuseSave", arguments);
    QVERIFY2(child.exited && child.status == 0, child.err.constData());
    QCOMPARE(QString::fromUtf8(child.out), refusal);
    // The program's lines, without what Qt's offscreen platform says of the box.
    QByteArrayList lines;
    for (const QByteArray &line : child.err.split('\n'))
        if (line.startsWith("tarvendoquil: "))
            lines << line;
    QCOMPARE(lines, QByteArrayList{"tarvendoquil: nothing saved: the card's " + quoted.join(", ") + " could not be read"});
}

namespace
{
// What stands in the way of a Save of the profile.
enum class SaveRefusal {
    OpenFolder, // its folder is open to others
    FolderAtLock, // a folder stands at the place of its lock: a system error
    LinkIntoOpenFolder, // it is a link to a file in a folder open to others
};
}

Q_DECLARE_METATYPE(SaveRefusal)

void WindowLanguagesTest::profileRefusalSpeaksTheLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("cLibrary"); // the C library's locale, as a desktop's session sets it; none when empty
    QTest::addColumn<SaveRefusal>("refusal");
    QTest::addColumn<QString>("box"); // {profile}, {lock} and {target} are the paths
    QTest::addColumn<QString>("reason"); // what the line on stderr says after the file's name

    struct Language {
        QLocale locale;
        QString cLibrary;
        QString box; // {reason}: what the store says
        QStringList reasons; // in the order of SaveRefusal
    };
    const QString english = QStringLiteral("The settings could not be saved to \"{profile}\":\n{reason}.");
    const QStringList inEnglish{QStringLiteral("its folder is open to other users (mode 0777)"),
                                QStringLiteral("its lock \"{lock}\" cannot be opened: Is a directory"),
                                QStringLiteral("the folder of \"{target}\" is open to other users (mode 0777)")};
    const QList<Language> languages{
        // Untranslated: the box is the English one, word for word.
        {QLocale::c(), {}, english, inEnglish},
        {QLocale(QLocale::English, QLocale::UnitedStates), {}, english, inEnglish},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("de_DE"),
         QStringLiteral("Die Einstellungen konnten nicht in „{profile}“ gespeichert werden:\n{reason}."),
         {QStringLiteral("Der Ordner der Datei ist für andere Benutzer offen (Modus 0777)"),
          QStringLiteral("Die Sperrdatei „{lock}“ kann nicht geöffnet werden: Ist ein Verzeichnis"),
          QStringLiteral("Der Ordner von „{target}“ ist für andere Benutzer offen (Modus 0777)")}},
        {QLocale(QLocale::French, QLocale::France), QStringLiteral("fr_FR"),
         QStringLiteral("Les réglages n’ont pas pu être enregistrés dans «\u00a0{profile}\u00a0»\u00a0:\n{reason}."),
         {QStringLiteral("son dossier est ouvert aux autres utilisateurs (mode 0777)"),
          QStringLiteral("son fichier de verrou «\u00a0{lock}\u00a0» ne peut pas être ouvert\u00a0: est un dossier"),
          QStringLiteral("le dossier de «\u00a0{target}\u00a0» est ouvert aux autres utilisateurs (mode 0777)")}},
    };
    const QList<std::pair<SaveRefusal, const char *>> refusals{{SaveRefusal::OpenFolder, "its folder open to others"},
                                                              {SaveRefusal::FolderAtLock, "a folder at its lock"},
                                                              {SaveRefusal::LinkIntoOpenFolder, "a link into a folder open to others"}};
    for (const Language &language : languages) {
        for (qsizetype i = 0; i < refusals.size(); ++i) {
            QTest::addRow("%s, %s", qPrintable(language.locale.name()), refusals[i].second)
                << language.locale << language.cLibrary << refusals[i].first
                << QString(language.box).replace(QLatin1StringView("{reason}"), language.reasons[i]) << inEnglish[i];
        }
    }
}

// The box that refuses a Save for what stands in the profile's way gives the
// store's reason in the window's language, and a system error in the C
// library's, while the line on stderr says it in English, as it always has.
// The paths hold "%1" and "%2", which stay as they are in either. In a child,
// whose stderr holds that line alone.
void WindowLanguagesTest::profileRefusalSpeaksTheLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, cLibrary);
    QFETCH(SaveRefusal, refusal);
    QFETCH(QString, box);
    QFETCH(QString, reason);
    const QString config = m_dir->filePath(QStringLiteral("con%1fig"));
    const QString profile = config + QStringLiteral("/Tarvendoquil.ini");
    const QString lock = profile + QStringLiteral(".lock");
    const QString targetFolder = m_dir->filePath(QStringLiteral("dot%2files"));
    const QString target = targetFolder + QStringLiteral("/Tarvendoquil.ini");
    QVERIFY(QDir().mkdir(config));
    QCOMPARE(::chmod(QFile::encodeName(config).constData(), refusal == SaveRefusal::OpenFolder ? 0777 : 0700), 0);
    if (refusal == SaveRefusal::FolderAtLock)
        QVERIFY(QDir().mkdir(lock));
    if (refusal == SaveRefusal::LinkIntoOpenFolder) {
        QVERIFY(QDir().mkdir(targetFolder));
        QCOMPARE(::chmod(QFile::encodeName(targetFolder).constData(), 0777), 0);
        QVERIFY(QFile::link(target, profile));
    }
    const auto withPaths = [&](QString text) {
        return text.replace(QLatin1StringView("{profile}"), profile)
            .replace(QLatin1StringView("{lock}"), lock)
            .replace(QLatin1StringView("{target}"), target);
    };

    const ChildResult child = runInChild("refuseProfileSave", {locale.name(), cLibrary, config});
    QVERIFY2(child.exited && child.status == 0, child.err.constData());
    QCOMPARE(QString::fromUtf8(child.out), withPaths(box));
    QByteArrayList lines;
    for (const QByteArray &line : child.err.split('\n'))
        if (line.startsWith("tarvendoquil: "))
            lines << line;
    QCOMPARE(lines, QByteArrayList{"tarvendoquil: cannot save the profile to \"" + QFile::encodeName(profile) + "\": "
                                   + withPaths(reason).toUtf8()});
    QVERIFY(!QFileInfo::exists(target));
}

void WindowLanguagesTest::messagesLocale_data()
{
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("isC");
    QTest::newRow("LANG=C") << QByteArray() << QByteArray() << QByteArray("C") << true;
    QTest::newRow("LANG=C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << true;
    QTest::newRow("LANG=POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX") << true;
    // With none of the variables set the locale is C, as the C library has it.
    QTest::newRow("none set") << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("LANG=de_DE.UTF-8") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << false;
    // The first variable that is set decides, in the order LC_ALL, LC_MESSAGES, LANG; the rows
    // from here on each put a C locale against another language.
    QTest::newRow("LC_MESSAGES=C over LANG") << QByteArray() << QByteArray("C") << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LC_MESSAGES=fr over LANG=C") << QByteArray() << QByteArray("fr_FR.UTF-8") << QByteArray("C") << false;
    QTest::newRow("LC_ALL=C over both") << QByteArray("C") << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE.UTF-8") << true;
    QTest::newRow("LC_ALL=de over LANG=C") << QByteArray("de_DE.UTF-8") << QByteArray() << QByteArray("C") << false;
}

void WindowLanguagesTest::messagesLocale()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, messages);
    QFETCH(QByteArray, lang);
    QFETCH(bool, isC);
    const char *const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    QByteArray before[std::size(variables)];
    // The values stand in the same order as the names above, since the loop pairs them by index.
    const QByteArray given[] = {all, messages, lang};
    for (std::size_t i = 0; i < std::size(variables); ++i) {
        before[i] = qgetenv(variables[i]);
        if (given[i].isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], given[i]);
    }
    const bool result = messagesLocaleIsC();
    // The variables are put back before the comparison, because a failing QCOMPARE leaves the
    // function at once and the next rows would run with this row's values.
    for (std::size_t i = 0; i < std::size(variables); ++i) {
        // qgetenv gives an empty value for an unset variable, so empty is turned back into unset.
        if (before[i].isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], before[i]);
    }
    QCOMPARE(result, isC);
}

void WindowLanguagesTest::environmentChoosesTheLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("installed");
    QTest::newRow("LANG=de") << QByteArray() << QByteArray("de_DE.UTF-8") << QByteArray("de de");
    QTest::newRow("LANG=fr_CA") << QByteArray() << QByteArray("fr_CA.UTF-8") << QByteArray("fr fr");
    QTest::newRow("LANGUAGE=fr over LANG=de") << QByteArray("fr") << QByteArray("de_DE.UTF-8") << QByteArray("fr fr");
    // Spanish has no translation, so the next entry that has one wins: German, although LANG says
    // French.
    QTest::newRow("LANGUAGE=es:de:fr") << QByteArray("es:de:fr") << QByteArray("fr_FR.UTF-8") << QByteArray("de de");
    // English ends the search, because the source texts are English already; the German entry
    // after it is not reached.
    QTest::newRow("LANGUAGE=es:en:de") << QByteArray("es:en:de") << QByteArray("de_DE.UTF-8") << QByteArray("none");
    QTest::newRow("LANG=en_US") << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("none");
    // A C locale outweighs LANGUAGE, so the German asked for there is not installed.
    QTest::newRow("LANG=C, LANGUAGE=de") << QByteArray("de") << QByteArray("C") << QByteArray("none");
    QTest::newRow("LANG=C.UTF-8, LANGUAGE=fr") << QByteArray("fr") << QByteArray("C.UTF-8") << QByteArray("none");
    QTest::newRow("LANG=es, no translation") << QByteArray() << QByteArray("es_ES.UTF-8") << QByteArray("none");
}

void WindowLanguagesTest::environmentChoosesTheLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, installed);
    // The child's environment is this one with the row's variables; the tests'
    // own C locale (LC_ALL) would hide them.
    const char *const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    // Both LC variables are empty in every row and therefore unset, which leaves the choice to
    // LANG and LANGUAGE.
    const QByteArray given[] = {{}, {}, lang, language};
    QByteArray before[std::size(variables)];
    const auto put = [&variables](std::size_t i, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], value);
    };
    for (std::size_t i = 0; i < std::size(variables); ++i) {
        before[i] = qgetenv(variables[i]);
        put(i, given[i]);
    }
    // The child takes over the environment as it stands when it starts, so the old values may
    // return only after this call.
    const ChildResult child = runInChild("installedLanguages");
    for (std::size_t i = 0; i < std::size(variables); ++i)
        put(i, before[i]);
    QVERIFY2(child.exited && child.status == 0, child.err.constData());
    // The child ends its answer with a newline, which the rows do not have.
    QCOMPARE(child.out.trimmed(), installed);
}

QTEST_MAIN(WindowLanguagesTest)

#include "WindowLanguagesTest.moc"
