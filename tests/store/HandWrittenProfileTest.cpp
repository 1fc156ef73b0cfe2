// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileStore.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Profiles that other writers or a hand left, through the window's Load and
// Save and the commands --load, --save --preset and --delete-preset: each
// reads or writes its entry, and every other byte of the file stays where it
// was. No Save leaves or replaces a file past the 1 MiB that the store reads.
class HandWrittenProfileTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void init();
    void handWrittenFiles_data();
    void handWrittenFiles();
    void noSaveCrossesTheSizeBound_data();
    void noSaveCrossesTheSizeBound();
};

namespace
{
QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray recordBytes(const TMixerSettings &settings)
{
    return {reinterpret_cast<const char *>(&settings), sizeof settings};
}

// What follows a key's '=' when QSettings writes bytes under it.
QByteArray valueAsWritten(const QByteArray &bytes)
{
    const QByteArray text = profileText(bytes);
    const qsizetype begin = text.indexOf("Values=") + 7;
    return text.sliced(begin, text.indexOf('\n', begin) - begin);
}

// The preset "x" as the file on disk holds it, read by QSettings from a private copy.
QVariant storedPreset(const QString &fileName)
{
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    if (!QFile::copy(fileName, copy))
        return {};
    return QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Presets/x"));
}

// The built program, on the simulated card and with no display.
ProgramRun runCommand(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("TARVENDOQUIL_DRIVER"), QStringLiteral("simulated"));
    return runProgram(QStringLiteral(TARVENDOQUIL_PROGRAM), arguments, environment, 20000);
}

// The text with the last occurrence of an entry rewritten.
QByteArray rewritten(QByteArray text, const QByteArray &entry, const QByteArray &now)
{
    return text.replace(text.lastIndexOf(entry), entry.size(), now);
}
}

void HandWrittenProfileTest::init()
{
    QFile::remove(testProfileFile());
}

// In each text "{R}" stands for the unusual record as QSettings writes it.
void HandWrittenProfileTest::handWrittenFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("valuesEntry"); // what a Save rewrites
    QTest::addColumn<QByteArray>("presetEntry"); // what --save --preset x rewrites; empty: refused
    QTest::addColumn<QString>("presetRefusal"); // the refusal's reason
    QTest::addColumn<QByteArrayList>("presetLines"); // what --delete-preset x takes out; empty: there is no preset x

    const auto row = [](const char *name, const QByteArray &text, const QByteArray &valuesEntry, const QByteArray &presetEntry,
                        const QByteArrayList &presetLines, const QString &presetRefusal = {}) {
        QTest::newRow(name) << text << valuesEntry << presetEntry << presetRefusal << presetLines;
    };
    row("byte order mark, # comment, line without a sign",
        "\xef\xbb\xbf# written by hand\n[General]\nValues={R}\nno sign here\n\n[Presets]\n; mine\nx={R}\nodd=\"a, b\" ; c\n", "Values={R}",
        "x={R}", {"x={R}\n"});
    row("line ends of another system", "[General]\r\nValues={R}\r\nother=1\r\n\r\n[Presets]\r\nx={R}\r\n", "Values={R}", "x={R}",
        {"x={R}\r\n"});
    row("comments of both kinds", "; top\n# hash\n[General]\n; c\nValues={R} ; trailing\n#Values=junk\n[Presets]\n# c\nx={R}\n",
        "Values={R} ; trailing", "x={R}", {"x={R}\n"});
    row("unterminated quote after the presets", "[General]\nValues={R}\n[Presets]\nx={R}\nText=\"open\nmore\n", "Values={R}", "x={R}",
        {"x={R}\n"});
    row("unterminated quote before the presets", "[General]\nValues={R}\nText=\"open\n[Presets]\nx=@ByteArray(abc)\n", "Values={R}", {}, {},
        QStringLiteral("its entry \"Text\" on line 3 opens a quote that is never closed, which would hide the entry \"Presets/x\""));
    row("unterminated sections", "[General\nValues={R}\n[Presets\nx={R}\n", "Values={R}", "x={R}", {"x={R}\n"});
    row("keys ending in a backslash and a blank", "[General]\nk\\ =v\nValues={R}\n[Presets]\nx\\ ={R}\nx={R}\n", "Values={R}", "x={R}",
        {"x={R}\n"});
    row("duplicate keys and sections",
        "[General]\nValues=@ByteArray(old)\n[Presets]\nx=@ByteArray(old)\n[General]\nValues={R}\n[Presets]\nx={R}\nx={R}\n",
        "Values={R}", "x={R}", {"x=@ByteArray(old)\n", "x={R}\n", "x={R}\n"});
    row("unknown types", "[General]\nValues={R}\nGeometry=@Rect(1 2 3 4)\nWhat=@Sound(loud)\n[Presets]\nx={R}\ny=@Size(1 2)\n",
        "Values={R}", "x={R}", {"x={R}\n"});
}

void HandWrittenProfileTest::handWrittenFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, valuesEntry);
    QFETCH(QByteArray, presetEntry);
    QFETCH(QString, presetRefusal);
    QFETCH(QByteArrayList, presetLines);
    const QByteArray record = valueAsWritten(unusualRecord());
    for (QByteArray *const part : {&text, &valuesEntry, &presetEntry})
        part->replace("{R}", record);
    for (QByteArray &line : presetLines)
        line.replace("{R}", record);
    const QString file = testProfileFile();

    QVERIFY(writeFile(file, text));
    {
        PanelFixture panel;
        TFormVolume &form = *panel.form;
        const ProfileOutcome loaded = form.LoadSettingsFromProfile();
        QVERIFY2(loaded.done && loaded.problem.isEmpty(), qPrintable(loaded.problem));
        QCOMPARE(recordBytes(form.PP), unusualRecord());
        QCOMPARE(contentOf(file), text);

        form.TrackBarCDL->setValue(12);
        const ProfileOutcome saved = form.SaveSettingsToProfile();
        QVERIFY2(saved.done && saved.problem.isEmpty(), qPrintable(saved.problem));
        QCOMPARE(contentOf(file), rewritten(text, valuesEntry, "Values=" + valueAsWritten(recordBytes(form.PP))));
    }

    const ProgramRun load = runCommand({QStringLiteral("--load")});
    QVERIFY(load.finished);
    QCOMPARE(load.exitCode, 0);
    QCOMPARE(load.err, QByteArray());
    QVERIFY(writeFile(file, text));
    const ProgramRun save = runCommand({QStringLiteral("--save"), QStringLiteral("--preset"), QStringLiteral("x")});
    QVERIFY(save.finished);
    if (presetEntry.isEmpty()) {
        QCOMPARE(save.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(save.err), QStringLiteral("tarvendoquil: cannot save the profile to \"%1\": %2\n").arg(file, presetRefusal));
        QCOMPARE(contentOf(file), text);
    } else {
        QCOMPARE(save.exitCode, 0);
        QCOMPARE(save.err, QByteArray());
        const QVariant stored = storedPreset(file);
        QCOMPARE(stored.typeId(), QMetaType::QByteArray);
        QCOMPARE(stored.toByteArray().size(), 38);
        QCOMPARE(contentOf(file), rewritten(text, presetEntry, "x=" + valueAsWritten(stored.toByteArray())));
    }

    QVERIFY(writeFile(file, text));
    const ProgramRun removal = runCommand({QStringLiteral("--delete-preset"), QStringLiteral("x")});
    QVERIFY(removal.finished);
    QCOMPARE(removal.exitCode, presetLines.isEmpty() ? 1 : 0);
    QByteArray expected = text;
    for (const QByteArray &line : presetLines)
        expected.remove(expected.indexOf(line), line.size());
    QCOMPARE(contentOf(file), expected);
    QCOMPARE(storedPreset(file).isValid(), false);
}

void HandWrittenProfileTest::noSaveCrossesTheSizeBound_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable"); // within the bound: Load takes the entry
    QTest::addColumn<QString>("saveProblem"); // "N" for the size the changed file would have

    // Values of plain letters, which any change makes longer.
    const QByteArray profile = profileText(QByteArray(38, 'a')) + "\n[Presets]\nx=" + valueAsWritten(unusualRecord()) + '\n';
    const QByteArray atTheBound = profile + "; " + QByteArray(1024 * 1024 - profile.size() - 3, '-') + '\n';
    const QByteArray twoMiB = profile + "; " + QByteArray(2 * 1024 * 1024, '-') + '\n';
    QTest::newRow("a good profile at the bound, which a Save would pass")
        << atTheBound << true << QStringLiteral("the changed file would be N bytes, over the bound of 1024 KiB");
    QTest::newRow("2 MiB that begin with a good profile")
        << twoMiB << false << QStringLiteral("it is %1 bytes, over the bound of 1024 KiB").arg(twoMiB.size());
}

// The file stays byte for byte; a Save says why in one line and fails.
void HandWrittenProfileTest::noSaveCrossesTheSizeBound()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);
    QFETCH(QString, saveProblem);
    const QString file = testProfileFile();
    QVERIFY(writeFile(file, text));
    const auto sized = [](QString line) { return line.replace(QRegularExpression(QStringLiteral("would be \\d+ bytes")), QStringLiteral("would be N bytes")); };
    {
        PanelFixture panel;
        TFormVolume &form = *panel.form;
        const ProfileOutcome loaded = form.LoadSettingsFromProfile();
        QCOMPARE(loaded.done, readable);
        QCOMPARE(loaded.problem, readable ? QString() : saveProblem);
        form.TrackBarCDL->setValue(12);
        const ProfileOutcome saved = form.SaveSettingsToProfile();
        QVERIFY(!saved.done);
        QCOMPARE(sized(saved.problem), saveProblem);
        QVERIFY(contentOf(file) == text);
    }
    const QString line = QStringLiteral("tarvendoquil: cannot save the profile to \"%1\": %2\n").arg(file, saveProblem);
    for (const QStringList &arguments : {QStringList{QStringLiteral("--save")}, {QStringLiteral("--save"), QStringLiteral("--preset"), QStringLiteral("y")}}) {
        const ProgramRun save = runCommand(arguments);
        QVERIFY(save.finished);
        QCOMPARE(save.exitCode, 1);
        QCOMPARE(sized(QString::fromLocal8Bit(save.err)), line);
        QVERIFY(contentOf(file) == text);
    }
}

QTEST_MAIN(HandWrittenProfileTest)

#include "HandWrittenProfileTest.moc"
