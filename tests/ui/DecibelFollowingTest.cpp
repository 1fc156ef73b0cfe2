// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "mixer/simulated/SimulatedDriver.h"
#include "store/ProfileStore.h"
#include "tests/support/ControlCalls.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SimulatedTestCard.h"
#include "tests/support/TestAlsaCards.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QAccessible>
#include <QLineEdit>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The volume sliders' levels in dB on the real backends: the simulated card's
// scales, and the TLV scales of the test plugin's SB Live! 5.1 through
// alsa-lib; after a key step, a Load and a change that another panel or
// amixer makes; and a control whose element has no TLV.
class DecibelFollowingTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startUpTellsTheCardsLevels_data();
    void startUpTellsTheCardsLevels();
    void keyStepLoadAndOutsideChangeAreTold_data();
    void keyStepLoadAndOutsideChangeAreTold();
    void elementWithoutTlvTellsNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace
{
enum class Backend { Simulated, Alsa };

const QString Minus(QChar(0x2212));

// What the slider, its description, a screen reader and its edit say.
QStringList tipsOf(const TFormVolume &form, const char *slider, const char *edit)
{
    const auto *const trackBar = form.findChild<TTrackBar *>(QLatin1String(slider));
    const auto *const lineEdit = form.findChild<QLineEdit *>(QLatin1String(edit));
    if (!trackBar || !lineEdit)
        return {QStringLiteral("missing component")};
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(const_cast<TTrackBar *>(trackBar));
    return {trackBar->toolTip(), trackBar->accessibleDescription(), accessible ? accessible->text(QAccessible::Description) : QString(),
            lineEdit->toolTip()};
}

QStringList told(const QString &text)
{
    return {text, text, text, text};
}
}

void DecibelFollowingTest::initTestCase()
{
    useTestAlsaConfiguration();
}

void DecibelFollowingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("TARVENDOQUIL_TEST_CARD_STATE", QFile::encodeName(m_dir->filePath(QStringLiteral("live-card"))));
}

void DecibelFollowingTest::cleanup()
{
    qunsetenv("TARVENDOQUIL_TEST_CARD_STATE");
}

void DecibelFollowingTest::startUpTellsTheCardsLevels_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char *slider;
        const char *edit;
        QString simulated; // at its power-on: wave outputs at 100, the codec's volumes at 20
        QString alsa;      // as Linux powers it on: Master 31, CD and Aux 23, front wave 100, the other wave outputs 0
    };
    const Row rows[] = {
        {"TrackBarMasterL", "EditMasterL", Minus + "16.5 dB", "0.0 dB"},
        {"TrackBarMasterR", "EditMasterR", Minus + "16.5 dB", "0.0 dB"},
        {"TrackBarCDL", "EditCDL", Minus + "4.5 dB", "0.0 dB"},
        {"TrackBarCDR", "EditCDR", Minus + "4.5 dB", "0.0 dB"},
        {"TrackBarAUXL", "EditAUXL", Minus + "4.5 dB", "0.0 dB"},
        {"TrackBarAUXR", "EditAUXR", Minus + "4.5 dB", "0.0 dB"},
        {"TrackBarWFrontL", "EditWFrontL", "0.0 dB", "0.0 dB"},
        {"TrackBarWFrontR", "EditWFrontR", "0.0 dB", "0.0 dB"},
        {"TrackBarWCenter", "EditWCenter", "0.0 dB", "muted"},
        {"TrackBarWRearL", "EditWRearL", "0.0 dB", "muted"},
        {"TrackBarWRearR", "EditWRearR", "0.0 dB", "muted"},
        {"TrackBarWLFE", "EditWLFE", "0.0 dB", "muted"},
    };
    for (const Row &row : rows) {
        QTest::addRow("simulated: %s", row.slider) << Backend::Simulated << row.slider << row.edit << row.simulated;
        QTest::addRow("alsa: %s", row.slider) << Backend::Alsa << row.slider << row.edit << row.alsa;
    }
}

void DecibelFollowingTest::startUpTellsTheCardsLevels()
{
    QFETCH(Backend, backend);
    QFETCH(QString, slider);
    QFETCH(QString, edit);
    QFETCH(QString, expected);
    const PanelFixture panel(backend == Backend::Simulated
                                 ? std::unique_ptr<DriverInterface>(std::make_unique<SimulatedDriver>(
                                     SimulatedTestVersion, m_dir->filePath(QStringLiteral("tarvendoquil/simulated-card"))))
                                 : openAlsaTestCard(AlsaLiveDevice));
    QCOMPARE(tipsOf(*panel.form, slider.toLatin1().constData(), edit.toLatin1().constData()), told(expected));
    // The depth has no dB and keeps its own description.
    QCOMPARE(panel.form->TrackBarEffectDepth->toolTip(), QString());
    QCOMPARE(panel.form->TrackBarEffectDepth->accessibleDescription(), "From 0, the least, to 3, the most");
}

void DecibelFollowingTest::keyStepLoadAndOutsideChangeAreTold_data()
{
    QTest::addColumn<Backend>("backend");
    QTest::newRow("simulated") << Backend::Simulated;
    QTest::newRow("alsa") << Backend::Alsa;
}

void DecibelFollowingTest::keyStepLoadAndOutsideChangeAreTold()
{
    QFETCH(Backend, backend);
    const QString simulatedState = m_dir->filePath(QStringLiteral("tarvendoquil/simulated-card"));
    const PanelFixture panel(backend == Backend::Simulated
                                 ? std::unique_ptr<DriverInterface>(std::make_unique<SimulatedDriver>(SimulatedTestVersion, simulatedState))
                                 : openAlsaTestCard(AlsaLiveDevice));
    TFormVolume &form = *panel.form;

    // Both cards start with the front wave outputs at 100: one step down.
    QTest::keyClick(form.TrackBarWFrontR, Qt::Key_Down);
    QCOMPARE(form.TrackBarWFrontR->value(), 99);
    QCOMPARE(tipsOf(form, "TrackBarWFrontR", "EditWFrontR"), told(Minus + "0.4 dB"));
    QCOMPARE(form.EditWFrontR->text(), "99");

    // A Load brings the wave centre to 0 and Master to 10.
    TMixerSettings saved = form.PP;
    saved.WCenter = 0;
    saved.MasterL = 10;
    WriteProfileData(ProfileApplication, ProfileKey, &saved, sizeof saved);
    form.MenuItemLoadOnClick(nullptr);
    QCOMPARE(tipsOf(form, "TrackBarWCenter", "EditWCenter"), told("muted"));
    QCOMPARE(tipsOf(form, "TrackBarMasterL", "EditMasterL"), told(Minus + "31.5 dB"));
    QCOMPARE(panel.driver.writes().size(), 21u); // the key's one, the Load's twenty

    // Another client moves the left rear output to 50 and CD right to its top.
    if (backend == Backend::Simulated) {
        SimulatedDriver other(SimulatedTestVersion, simulatedState);
        QCOMPARE(writeValue(other, WaveSurroundVolumeControl, LeftIndex, 50), 0);
        QCOMPARE(writeValue(other, CDVolumeControl, RightIndex, 31), 0);
    } else {
        for (const auto &[control, values] : {std::pair{WaveSurroundVolumeControl, "50,0"}, std::pair{CDVolumeControl, "23,31"}}) {
            const ProgramRun amixer = runProgram(QStringLiteral("amixer"), {"-q", "-D", AlsaLiveDevice, "cset",
                                                                            QStringLiteral("name=%1").arg(control), values});
            QVERIFY2(amixer.finished && amixer.exitCode == 0, amixer.err.constData());
        }
    }
    QTRY_COMPARE(form.TrackBarCDR->value(), 31);
    QTRY_COMPARE(form.TrackBarWRearL->value(), 50);
    QCOMPARE(tipsOf(form, "TrackBarWRearL", "EditWRearL"), told(Minus + "20.0 dB"));
    QCOMPARE(tipsOf(form, "TrackBarCDR", "EditCDR"), told("+12.0 dB"));
    QCOMPARE(panel.driver.writes().size(), 21u);
}

void DecibelFollowingTest::elementWithoutTlvTellsNothing()
{
    const PanelFixture panel(openAlsaTestCard(AlsaLiveUnscaledDevice));
    TFormVolume &form = *panel.form;
    QCOMPARE(tipsOf(form, "TrackBarCDL", "EditCDL"), told(QString()));
    QCOMPARE(tipsOf(form, "TrackBarCDR", "EditCDR"), told(QString()));
    QTest::keyClick(form.TrackBarCDL, Qt::Key_Down);
    QCOMPARE(form.EditCDL->text(), "22");
    QCOMPARE(tipsOf(form, "TrackBarCDL", "EditCDL"), told(QString()));
    // The same card's other volumes tell theirs.
    QCOMPARE(tipsOf(form, "TrackBarAUXL", "EditAUXL"), told("0.0 dB"));
    QCOMPARE(tipsOf(form, "TrackBarMasterR", "EditMasterR"), told("0.0 dB"));
}

QTEST_MAIN(DecibelFollowingTest)

#include "DecibelFollowingTest.moc"
