// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "tests/support/BuiltLocale.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/TestAlsaCards.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QObject>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <optional>
#include <unistd.h>

// The window over an ALSA card that refuses a write or fails a read of one
// control (the test plugin's SB Live! 5.1): each failure is said once, and the
// window shows what the card holds, never an error code or a refused value.
class CardFailuresTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void refusedWriteShowsTheCard_data();
    void refusedWriteShowsTheCard();
    void failedReadKeepsTheField_data();
    void failedReadKeepsTheField();
    void loadShowsWhatTheCardKept();
    void switchReadFailingWhileRunningLeavesTheBox();
    void saveWaitsForEveryFieldToBeRead();
};

namespace
{
// What the program says on stderr while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        if (m_file.open()) {
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(m_file.handle(), STDERR_FILENO);
        }
    }
    ~StderrCapture() { restore(); }

    QByteArray said()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

enum class Action { MoveCDLeft, ClickMasterLeft };

// The window over the failing card, every call recorded on the way.
PanelFixture panelOnFailingCard()
{
    return PanelFixture(openAlsaTestCard(AlsaLiveFailingDevice));
}

// Makes the failing card fail these accesses from now on, "read NAME ERROR"
// or "write NAME ERROR" each; none with no lines.
void failFromNowOn(const QTemporaryDir &folder, const QByteArrayList &accesses)
{
    QFile failures(folder.filePath(QStringLiteral("failures")));
    QVERIFY(failures.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &access : accesses)
        failures.write(access + '\n');
    qputenv("TARVENDOQUIL_TEST_CARD_FAILURES", QFile::encodeName(failures.fileName()));
}

QString profileFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tarvendoquil.ini");
}
}

void CardFailuresTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void CardFailuresTest::cleanup()
{
    qunsetenv("TARVENDOQUIL_TEST_REFUSED_WRITE");
    qunsetenv("TARVENDOQUIL_TEST_FAILED_READ");
    qunsetenv("TARVENDOQUIL_TEST_CARD_FAILURES");
    QFile::remove(profileFile());
}

void CardFailuresTest::refusedWriteShowsTheCard_data()
{
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<Action>("action");
    QTest::newRow("volume") << QByteArray(CDVolumeControl) << Action::MoveCDLeft;
    QTest::newRow("switch") << QByteArray(MasterSwitchControl) << Action::ClickMasterLeft;
}

void CardFailuresTest::refusedWriteShowsTheCard()
{
    QFETCH(QByteArray, refused);
    QFETCH(Action, action);
    qputenv("TARVENDOQUIL_TEST_REFUSED_WRITE", refused);
    StderrCapture capture;
    const PanelFixture panel = panelOnFailingCard();
    TFormVolume &form = *panel.form;
    // The live card at power-on: CD at 23, Master switched off.
    QCOMPARE(form.TrackBarCDL->value(), 23);
    QVERIFY(!form.CheckBoxMasterL->isChecked());

    const auto act = [&form, action](int step) {
        if (action == Action::MoveCDLeft)
            form.TrackBarCDL->setValue(23 + step);
        else
            form.CheckBoxMasterL->click();
    };
    act(5);
    // One write, refused; then one read of what the card holds, and nothing more.
    const std::vector<DriverCall> &calls = panel.driver.calls;
    QCOMPARE(calls.size(), std::size_t(4));
    QCOMPARE(calls[1].operation, DriverCall::SetValue);
    QCOMPARE(calls[3], (DriverCall{DriverCall::GetValue, 0, {}, calls[1].id, 0, calls[1].index}));
    QCOMPARE(form.TrackBarCDL->value(), 23);
    QCOMPARE(form.EditCDL->text(), QStringLiteral("23"));
    QCOMPARE(int(form.PP.CDL), 23);
    QVERIFY(!form.CheckBoxMasterL->isChecked());
    QCOMPARE(int(form.PP.MasterSwitchL), 0);
    QVERIFY(!form.SettingAll);

    // Again: the card is shown again, but the line is not said twice.
    act(7);
    QCOMPARE(form.TrackBarCDL->value(), 23);
    QVERIFY(!form.CheckBoxMasterL->isChecked());
    QCOMPARE(panel.driver.writes().size(), std::size_t(2));
    QCOMPARE(capture.said(), "tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot write \"" + refused
                                 + "\": Operation not permitted\n");
}

void CardFailuresTest::failedReadKeepsTheField_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QString();
    // The line stays English in the desktop's language too.
    QTest::newRow("de_DE") << QStringLiteral("de_DE");
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR");
}

void CardFailuresTest::failedReadKeepsTheField()
{
    QFETCH(QString, locale);
    const std::optional<BuiltLocale> spoken = locale.isEmpty() ? std::nullopt : std::make_optional<BuiltLocale>(locale);
    if (spoken)
        QVERIFY2(spoken->isSpoken(), "the C library does not speak the language (packages locales and libc-l10n)");
    qputenv("TARVENDOQUIL_TEST_FAILED_READ", AuxVolumeControl);
    StderrCapture capture;
    const PanelFixture panel = panelOnFailingCard();
    TFormVolume &form = *panel.form;
    // Zero at the start, as the record was made, rather than an error code as a level.
    QCOMPARE(int(form.PP.AUXL), 0);
    QCOMPARE(int(form.PP.AUXR), 0);
    QCOMPARE(form.TrackBarAUXL->value(), 0);
    QCOMPARE(form.EditAUXR->text(), QStringLiteral("0"));
    // The others read as the card holds them.
    QCOMPARE(int(form.PP.CDL), 23);
    QCOMPARE(capture.said(), QByteArray("tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot read \"Aux Playback Volume\": "
                                        "Input/output error\n"));
}

void CardFailuresTest::loadShowsWhatTheCardKept()
{
    qputenv("TARVENDOQUIL_TEST_REFUSED_WRITE", CDVolumeControl);
    StderrCapture capture;
    const PanelFixture panel = panelOnFailingCard();
    TFormVolume &form = *panel.form;
    // A profile with CD at 5 and Master at 9; the card takes only the Master.
    form.TrackBarMasterL->setValue(9);
    form.TrackBarCDL->setValue(5);
    form.PP.CDL = 5;
    form.MenuItemSave->trigger();
    form.PP = TMixerSettings{};
    panel.driver.calls.clear();
    form.MenuItemLoad->trigger();
    QCOMPARE(form.TrackBarMasterL->value(), 9);
    QCOMPARE(form.TrackBarCDL->value(), 23);
    QCOMPARE(int(form.PP.CDL), 23);
    QCOMPARE(form.EditCDL->text(), QStringLiteral("23"));
    QVERIFY(!form.SettingAll);
    QCOMPARE(capture.said(), QByteArray("tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot write \"CD Playback Volume\": "
                                        "Operation not permitted\n"));
}

// A switch that cannot be read while the panel runs is a passing fault: the
// box stays, the driver says one line, and the panel goes on.
void CardFailuresTest::switchReadFailingWhileRunningLeavesTheBox()
{
    const QTemporaryDir folder;
    failFromNowOn(folder, {});
    StderrCapture capture;
    const PanelFixture panel = panelOnFailingCard();
    TFormVolume &form = *panel.form;
    const bool on = form.CheckBoxCDL->isChecked();

    failFromNowOn(folder, {"read CD Playback Switch EIO"});
    panel.driver.raiseChange({ControlRow::CDSwitch, ControlRow::CDVolume});
    QCOMPARE(form.CheckBoxCDL->isChecked(), on);
    QCOMPARE(form.CheckBoxCDR->isChecked(), on);
    QCOMPARE(bool(form.PP.CDSwitchL), on);
    QCOMPARE(form.TrackBarCDL->value(), 23);

    // A write reads the element first, so it fails too, and so does the read
    // that would show what the card holds: the click stands.
    form.CheckBoxCDL->click();
    QCOMPARE(form.CheckBoxCDL->isChecked(), !on);
    QCOMPARE(bool(form.PP.CDSwitchL), !on);
    QVERIFY(!form.SettingAll);
    QCOMPARE(capture.said(), QByteArray("tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot read \"CD Playback Switch\": "
                                        "Input/output error\n"
                                        "tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot write \"CD Playback Switch\": "
                                        "Input/output error\n"));
}

// A field that the card never gave is not stored: Save is refused, naming its
// control, until a read or the user has set every field.
void CardFailuresTest::saveWaitsForEveryFieldToBeRead()
{
    const QTemporaryDir folder;
    failFromNowOn(folder, {"read Aux Playback Volume EIO", "read Wave LFE Playback Volume EIO"});
    StderrCapture capture;
    const PanelFixture panel = panelOnFailingCard();
    TFormVolume &form = *panel.form;

    const QString refusal = QStringLiteral("The settings were not saved:\n"
                                           "the card's \"Aux Playback Volume\", \"Wave LFE Playback Volume\" could not be read.");
    QCOMPARE(boxesOfSave(form), QStringList{refusal});
    QVERIFY(!QFile::exists(profileFile()));

    // The user sets one side and the LFE; the other side is still unknown.
    form.TrackBarAUXL->setValue(4);
    form.TrackBarWLFE->setValue(60);
    QCOMPARE(boxesOfSave(form), QStringList{QStringLiteral("The settings were not saved:\n"
                                                           "the card's \"Aux Playback Volume\" could not be read.")});
    QVERIFY(!QFile::exists(profileFile()));

    // A later read that works gives the field the card's value.
    failFromNowOn(folder, {});
    panel.driver.raiseChange({ControlRow::AuxVolume});
    QCOMPARE(boxesOfSave(form), QStringList());
    QVERIFY(QFile::exists(profileFile()));
    QCOMPARE(int(form.PP.AUXL), 23);
    QCOMPARE(int(form.PP.AUXR), 23);
    QCOMPARE(capture.said(),
             QByteArray("tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot read \"Aux Playback Volume\": Input/output error\n"
                        "tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot read \"Wave LFE Playback Volume\": "
                        "Input/output error\n"
                        "tarvendoquil: nothing saved: the card's \"Aux Playback Volume\", \"Wave LFE Playback Volume\" could not be read\n"
                        // A write reads the element first, so the user's values are refused too, but they are the user's.
                        "tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot write \"Aux Playback Volume\": Input/output error\n"
                        "tarvendoquil: the ALSA card tarvendoquil_live_failing: cannot write \"Wave LFE Playback Volume\": "
                        "Input/output error\n"
                        "tarvendoquil: nothing saved: the card's \"Aux Playback Volume\" could not be read\n"));
}

QTEST_MAIN(CardFailuresTest)

#include "CardFailuresTest.moc"
