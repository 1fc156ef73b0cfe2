// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "store/ProfileStore.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// Save and Load as the window runs them.
class ProfileCommandTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // Qt Test calls this slot by name before each test function and again before each data row, so
    // a profile that one run saved never reaches the next.
    void init();
    void saveThenLoadChangesNothing();
    void loadRestoresCardWindowAndLinks();
    void loadBeforeAnySaveShowsTheRecordAgain();
    void outOfRangeEntryReachesCardAndStaysInRecord();
    void foreignEntryLeavesTheRecord_data();
    void foreignEntryLeavesTheRecord();
    void profileProblemIsSaidInTheWindow_data();
    void profileProblemIsSaidInTheWindow();
};

namespace
{
// The record as raw bytes, so that one QCOMPARE covers all its fields. The explicit size matters:
// the first zero byte in the record would end a plain C string.
QByteArray recordBytes(const TMixerSettings &settings)
{
    return {reinterpret_cast<const char *>(&settings), sizeof settings};
}

QString profileFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tarvendoquil.ini";
}

// Everything a user sees of the panel, for comparing before and after.
QStringList shown(const TFormVolume &form)
{
    // findChildren() walks an unchanged widget tree in the same order each time, so two lists from
    // one form compare entry by entry. The object name in each entry lets a failed comparison name
    // the widget.
    QStringList state;
    for (const TTrackBar *slider : form.findChildren<TTrackBar *>())
        state << slider->objectName() + '=' + QString::number(slider->value());
    for (const QLineEdit *edit : form.findChildren<QLineEdit *>())
        state << edit->objectName() + '=' + edit->text();
    for (const QCheckBox *box : form.findChildren<QCheckBox *>())
        state << box->objectName() + '=' + (box->isChecked() ? "on" : "off");
    return state;
}

// The card's values; a value never written reads as 0, so zeros are left out.
std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> cardOf(const RecordingDriver &driver)
{
    auto values = driver.values;
    // A Load writes its 20 values even where they are 0, which can give the map keys that it did
    // not hold before. Without the zeros the maps from before and after agree. The erasing works
    // on a copy and leaves the driver's own map whole.
    std::erase_if(values, [](const auto &entry) { return entry.second == 0; });
    return values;
}

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class ProfileState { None, FolderAtFile, Malformed, Oversized, AtTheBound };

// Returns false when the setup itself failed, so that the caller's QVERIFY stops the test before
// the command is judged. The QFile flushes and closes as it goes out of scope, so the content is
// on disk on return.
bool plant(ProfileState state)
{
    QFile file(profileFile());
    switch (state) {
    case ProfileState::None:
        return true;
    case ProfileState::FolderAtFile:
        return QDir().mkdir(profileFile());
    case ProfileState::Malformed:
        return file.open(QIODevice::WriteOnly) && file.write("[General]\nValues=@ByteArray(x\n") > 0;
    // resize() sets the length without content being written: 2 * 1024 * 1024 = 2097152 bytes, the
    // figure in the expected message.
    case ProfileState::Oversized:
        return file.open(QIODevice::WriteOnly) && file.resize(2 * 1024 * 1024);
    // The header line takes 10 characters, "; " takes 2 and the last line break 1, which leaves
    // 1048576 - 13 for the padding.
    case ProfileState::AtTheBound: {
        // A good profile padded with a comment to exactly 1 MiB, which any Save makes longer.
        QByteArray text = "[General]\n; " + QByteArray(1024 * 1024 - 13, ';') + '\n';
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
    }
    return false;
}

// Every message box that a command opens: its parent, icon and text. Each is
// closed at once, so that the command's nested event loop ends.
QStringList boxesOpenedBy(QAction &command)
{
    // While a modal box runs its own event loop, trigger() does not return, so the box has to be
    // closed from inside that loop, where the timer's ticks arrive. If the command runs no event
    // loop, no tick comes and the list stays empty.
    QStringList boxes;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *const box = qobject_cast<QMessageBox *>(widget);
            // A closed box can still be among the top-level widgets until it is deleted; the
            // visibility check keeps it from being recorded twice.
            if (!box || !box->isVisible())
                continue;
            boxes << QStringLiteral("%1 %2 %3")
                         .arg(box->parentWidget() ? box->parentWidget()->objectName() : QStringLiteral("(no parent)"))
                         .arg(box->icon() == QMessageBox::Warning ? QStringLiteral("warning") : QStringLiteral("(not a warning)"))
                         .arg(box->text());
            // Ends the box's exec() as if OK had been pressed; otherwise the trigger() below would
            // wait for a user.
            box->done(QMessageBox::Ok);
        }
    });
    closer.start();
    command.trigger();
    closer.stop();
    return boxes;
}

// The 20 card-backed fields of a record, as a Load writes them.
std::size_t cardWrites(const RecordingDriver &driver)
{
    // The tests clear driver.calls right before the command, so that this counts the writes of
    // that command alone.
    return driver.writes().size();
}
}

Q_DECLARE_METATYPE(ProfileState)

void ProfileCommandTest::init()
{
    QFile::remove(profileFile());
}

void ProfileCommandTest::saveThenLoadChangesNothing()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarCDL->setValue(12);
    form.CheckBoxAUXR->click();
    form.CheckBoxWRearB->click();
    const QByteArray record = recordBytes(form.PP);
    const QStringList window = shown(form);
    const auto card = cardOf(panel.driver);
    panel.driver.calls.clear();

    form.MenuItemSave->trigger();
    QVERIFY(panel.driver.calls.empty()); // Save touches nothing but the profile
    QCOMPARE(storedEntry(profileFile()).toByteArray(), record);

    form.MenuItemLoad->trigger();
    QCOMPARE(recordBytes(form.PP), record);
    QCOMPARE(shown(form), window);
    QCOMPARE(cardOf(panel.driver), card);
    QCOMPARE(cardWrites(panel.driver), 20u);
    QCOMPARE(form.SettingAll, false);
}

void ProfileCommandTest::loadRestoresCardWindowAndLinks()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    // Joining the pair moves both sides to the mean, (25 + 5) / 2 = 15. The front pair stays
    // separate with its right side at 80, so the saved record holds one joined pair and one that
    // is not.
    form.TrackBarMasterL->setValue(25);
    form.TrackBarMasterR->setValue(5);
    form.CheckBoxMasterB->click(); // both at 15
    form.TrackBarWFrontR->setValue(80);
    form.CheckBoxCDL->click();
    form.TrackBarEffectDepth->setValue(3);
    form.MenuItemSave->trigger();
    const QByteArray saved = recordBytes(form.PP);
    const QStringList window = shown(form);
    const auto card = cardOf(panel.driver);

    form.CheckBoxMasterB->click();
    form.TrackBarMasterL->setValue(2);
    form.CheckBoxWFrontB->click();
    form.TrackBarWFrontR->setValue(10);
    form.CheckBoxCDL->click();
    form.CheckBoxEnable3D->click();
    form.TrackBarEffectDepth->setValue(0);
    // Guards the test itself: were the record still the saved one, the Load below would prove
    // nothing.
    QVERIFY(recordBytes(form.PP) != saved);
    panel.driver.calls.clear();

    form.MenuItemLoad->trigger();

    QCOMPARE(recordBytes(form.PP), saved);
    QCOMPARE(shown(form), window);
    QCOMPARE(form.EditMasterL->text(), "15");
    QVERIFY(form.CheckBoxMasterB->isChecked() && !form.CheckBoxWFrontB->isChecked());
    QCOMPARE(cardOf(panel.driver), card);
    QCOMPARE(cardWrites(panel.driver), 20u); // no handler wrote while the record was shown
}

void ProfileCommandTest::loadBeforeAnySaveShowsTheRecordAgain()
{
    // init() has removed the profile, so the Load finds no entry. It must keep the record, still
    // write it whole to the card, and create no file.
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarWLFE->setValue(40);
    const QByteArray record = recordBytes(form.PP);
    const QStringList window = shown(form);
    panel.driver.calls.clear();

    form.MenuItemLoad->trigger();

    QCOMPARE(recordBytes(form.PP), record);
    QCOMPARE(shown(form), window);
    const std::vector<DriverCall> writes = panel.driver.writes();
    QCOMPARE(writes.size(), 20u);
    QCOMPARE(writes[17], panel.write(WaveLFEVolumeControl, 40, MonoIndex));
    QVERIFY(!QFile::exists(profileFile()));
}

void ProfileCommandTest::outOfRangeEntryReachesCardAndStaysInRecord()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    // The braces zero the fields that are not set below. The entry goes to the store directly,
    // because the window's sliders could not hold 150 or -4.
    TMixerSettings entry{};
    entry.WFrontL = 150;
    entry.MasterR = -4;
    entry.CDSwitchL = 2;
    entry.WRearB = 7;
    entry.WRearL = 30;
    entry.WRearR = 60; // linked yet unequal: shown as they are
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, &entry, sizeof entry));
    panel.driver.calls.clear();

    form.MenuItemLoad->trigger();

    // The card gets the levels as stored, 150 and -4, while the sliders below stop at the ends of
    // their range, 100 and 0. The switch is treated differently: its 2 reaches the card as
    // SwitchOnValue.
    QCOMPARE(panel.driver.writes()[12], panel.write(WaveVolumeControl, 150, LeftIndex));
    QCOMPARE(panel.driver.writes()[1], panel.write(MasterVolumeControl, -4, RightIndex));
    QCOMPARE(panel.driver.writes()[6], panel.write(CDSwitchControl, SwitchOnValue, LeftIndex));
    QCOMPARE(form.TrackBarWFrontL->value(), 100);
    QCOMPARE(form.EditWFrontL->text(), "100");
    QCOMPARE(form.TrackBarMasterR->value(), 0);
    QVERIFY(form.CheckBoxCDL->isChecked() && form.CheckBoxWRearB->isChecked());
    QCOMPARE(form.TrackBarWRearL->value(), 30);
    QCOMPARE(form.TrackBarWRearR->value(), 60);
    QCOMPARE(recordBytes(form.PP), recordBytes(entry));

    // A Save writes the record and not what the sliders show, so 150 comes back although the
    // slider stands at 100.
    form.MenuItemSave->trigger();
    TMixerSettings stored{};
    qint32 length = sizeof stored;
    QVERIFY(QueryProfileData(ProfileApplication, ProfileKey, &stored, length));
    QCOMPARE(int(stored.WFrontL), 150);
    QCOMPARE(recordBytes(stored), recordBytes(entry));
}

void ProfileCommandTest::foreignEntryLeavesTheRecord_data()
{
    // One byte short of a record, one byte too long, and a value of the right length, 38, that is
    // a text and not bytes.
    QTest::addColumn<QVariant>("value");
    QTest::newRow("37 bytes") << QVariant(QByteArray(37, '\x05'));
    QTest::newRow("39 bytes") << QVariant(QByteArray(39, '\x05'));
    QTest::newRow("text") << QVariant(QString(38, 'a'));
}

void ProfileCommandTest::foreignEntryLeavesTheRecord()
{
    QFETCH(QVariant, value);
    QFile foreign(profileFile());
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    QVERIFY(foreign.write(profileText(value)) > 0);
    foreign.close();
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarAUXL->setValue(9);
    const QByteArray record = recordBytes(form.PP);
    panel.driver.calls.clear();

    form.MenuItemLoad->trigger();

    QCOMPARE(recordBytes(form.PP), record);
    QCOMPARE(cardWrites(panel.driver), 20u);
    QCOMPARE(panel.driver.writes()[8], panel.write(AuxVolumeControl, 9, LeftIndex));
    QCOMPARE(form.TrackBarAUXL->value(), 9);
}

void ProfileCommandTest::profileProblemIsSaidInTheWindow_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<ProfileState>("state");
    QTest::addColumn<QString>("reason"); // what the box says after the file's name; empty: no box

    QTest::newRow("good save") << true << ProfileState::None << QString();
    QTest::newRow("save over a malformed entry") << true << ProfileState::Malformed << QString();
    QTest::newRow("refused save") << true << ProfileState::FolderAtFile << QStringLiteral("it is a folder, not a regular file");
    QTest::newRow("load with no entry") << false << ProfileState::None << QString();
    QTest::newRow("load of an unreadable file") << false << ProfileState::FolderAtFile << QStringLiteral("it is a folder, not a regular file");
    const QString oversized = QStringLiteral("it is 2097152 bytes, over the bound of 1024 KiB");
    QTest::newRow("load of an oversized file") << false << ProfileState::Oversized << oversized;
    QTest::newRow("save over an oversized file") << true << ProfileState::Oversized << oversized;
    QTest::newRow("save past the bound") << true << ProfileState::AtTheBound
                                         << QStringLiteral("the changed file would be N bytes, over the bound of 1024 KiB");
    QTest::newRow("load of a file at the bound") << false << ProfileState::AtTheBound << QString();
    QTest::newRow("load of a malformed entry") << false << ProfileState::Malformed << QStringLiteral("its entry \"Values\" on line 2 is malformed");
}

void ProfileCommandTest::profileProblemIsSaidInTheWindow()
{
    QFETCH(bool, saving);
    QFETCH(ProfileState, state);
    QFETCH(QString, reason);
    // init() removes a file but not a folder, so a planted folder is taken away here. The guard
    // stands before the first check because a failed QVERIFY returns at once. rmdir() leaves a
    // regular file alone.
    const auto removeFolder = qScopeGuard([] { QDir().rmdir(profileFile()); });
    QVERIFY(plant(state));
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarCDL->setValue(7);
    const QByteArray record = recordBytes(form.PP);
    panel.driver.calls.clear();

    const QByteArray before = QFileInfo(profileFile()).isFile() ? contentOf(profileFile()) : QByteArray();
    QStringList boxes = boxesOpenedBy(saving ? *form.MenuItemSave : *form.MenuItemLoad);
    // The size in the message depends on how the entry is written out, so the number gives way to
    // N, as in the data row.
    boxes.replaceInStrings(QRegularExpression(QStringLiteral("would be \\d+ bytes")), QStringLiteral("would be N bytes"));

    const QString text = saving ? QStringLiteral("The settings could not be saved to \"%1\":\n%2.")
                                : QStringLiteral("The settings could not be loaded from \"%1\":\n%2.");
    // One comparison covers the number of boxes and the parent, icon and text of each; an empty
    // reason demands that no box opened.
    QCOMPARE(boxes, reason.isEmpty() ? QStringList() : QStringList{form.objectName() + " warning " + text.arg(profileFile(), reason)});
    // The Load went through all the same, on the record as it was.
    QCOMPARE(recordBytes(form.PP), record);
    QCOMPARE(cardWrites(panel.driver), saving ? 0u : 20u);
    // A Save that went through must have stored the record. After a refused Save or a Load, a
    // regular file must be as it was. With a folder or nothing at the path there is no content to
    // compare.
    if (saving && reason.isEmpty())
        QCOMPARE(storedEntry(profileFile()).toByteArray(), record);
    else if (QFileInfo(profileFile()).isFile())
        QVERIFY(contentOf(profileFile()) == before); // a refused Save leaves the file byte for byte
}

// Runs initMain() first and only then makes the QApplication, which the panel's widgets need.
QTEST_MAIN(ProfileCommandTest)

#include "ProfileCommandTest.moc"
