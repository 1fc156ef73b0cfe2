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

#include <map>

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
// Puts profile texts on disk, works on them through the window's form and through the built
// program as a child process, and compares the file byte for byte with an expected text. The
// expected text is computed from the original: rewritten() swaps one entry for its new value, and
// a deletion takes out the listed lines. Since a save or a deletion changes the file, the original
// text is written again before the next command that changes it. The second pair of tests does the
// same around the store's size bound, where the expected text is simply the original.
QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &content)
{
    // A short write counts as failure too. The file is closed, and so flushed, when the function
    // returns, before a form or child process reads it.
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
    // "Values=" is 7 characters long, so begin is the first byte after the sign. The newline
    // search starts there, which leaves the line end out of the result.
    const qsizetype begin = text.indexOf("Values=") + 7;
    return text.sliced(begin, text.indexOf('\n', begin) - begin);
}

// What QSettings reads from the file on disk, from a private copy: the value
// of every key that a lookup reaches, and the names under Presets.
struct Reading {
    std::map<QString, QVariant> values;
    QStringList presets;
};

Reading readingOf(const QString &fileName)
{
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    if (!QFile::copy(fileName, copy))
        return {};
    QSettings settings(copy, QSettings::IniFormat);
    Reading reading;
    for (const QString &key : settings.allKeys())
        if (!key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QLatin1StringView("//")))
            reading.values[key] = settings.value(key);
    settings.beginGroup(QStringLiteral("Presets"));
    reading.presets = settings.childKeys();
    return reading;
}

// What else than key a command changed in QSettings' reading; empty when nothing.
QString otherChanges(const Reading &before, const Reading &after, const QString &key)
{
    std::map<QString, QVariant> was = before.values;
    std::map<QString, QVariant> is = after.values;
    was.erase(key);
    is.erase(key);
    for (const auto &[other, value] : was)
        if (!is.count(other) || is[other] != value)
            return other + QStringLiteral(" changed");
    for (const auto &[other, value] : is)
        if (!was.count(other))
            return other + QStringLiteral(" is new");
    return {};
}

// The built program, on the simulated card and with no display.
ProgramRun runCommand(const QStringList &arguments)
{
    // Starts from this process's environment, so that variables set for the test program reach the
    // child as well.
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

// The one stretch in which two texts differ, as it is in each.
std::pair<QByteArray, QByteArray> differingStretch(const QByteArray &before, const QByteArray &after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {before.sliced(head, before.size() - head - tail), after.sliced(head, after.size() - head - tail)};
}

// What a command did to the file, beside what it says: the refusal's line and
// the file as it was, or the entry under key as asked (38 bytes, or none),
// every other entry as QSettings read it before, and no byte changed but the
// entry's old text (empty: a new entry is added), rewritten as newEntry.
void checkCommand(const ProgramRun &run, const QString &file, const QByteArray &text, const Reading &before, const QString &key,
                  const QByteArray &oldEntry, const QByteArray &newEntry, const QString &refusal)
{
    QVERIFY(run.finished);
    const QByteArray now = contentOf(file);
    if (!refusal.isEmpty()) {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(run.err), QStringLiteral("tarvendoquil: cannot save the profile to \"%1\": %2\n").arg(file, refusal));
        QVERIFY(now == text);
        return;
    }
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const Reading after = readingOf(file);
    QCOMPARE(otherChanges(before, after, key), QString());
    const QVariant entry = after.values.count(key) ? after.values.at(key) : QVariant();
    if (newEntry.isEmpty()) {
        QVERIFY(!entry.isValid());
    } else {
        QCOMPARE(entry.typeId(), QMetaType::QByteArray);
        QCOMPARE(entry.toByteArray().size(), 38);
    }
    if (!oldEntry.isEmpty()) {
        QVERIFY(text.contains(oldEntry));
        QCOMPARE(now, rewritten(text, oldEntry, newEntry.isEmpty() ? QByteArray() : newEntry.left(newEntry.indexOf('=') + 1) + valueAsWritten(entry.toByteArray())));
    } else {
        const auto [taken, added] = differingStretch(text, now);
        QCOMPARE(taken, QByteArray());
        QVERIFY2(added.contains(newEntry.left(newEntry.indexOf('=') + 1) + valueAsWritten(entry.toByteArray())), added.constData());
    }
}
}

void HandWrittenProfileTest::init()
{
    // Runs before each data row too. The result is ignored, because there may be no file to
    // remove.
    QFile::remove(testProfileFile());
}

// In each text "{R}" stands for the unusual record as QSettings writes it;
// presets below a shape of the file show that it hides nothing and that no
// command changes them. An entry to rewrite that is empty is added; lines to
// take out that are none say that there is no preset x.
void HandWrittenProfileTest::handWrittenFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("loadProblem"); // why Load fails; empty: it loads {R}
    QTest::addColumn<QByteArray>("valuesEntry"); // what a Save rewrites
    QTest::addColumn<QByteArray>("presetEntry"); // what --save --preset x rewrites
    QTest::addColumn<QString>("presetRefusal"); // the refusal's reason; empty: it saves
    QTest::addColumn<QByteArrayList>("presetLines"); // what --delete-preset x takes out
    QTest::addColumn<QString>("deleteRefusal"); // the refusal's reason; empty: it takes them out

    const auto row = [](const char *name, const QByteArray &text, const QByteArray &valuesEntry, const QByteArray &presetEntry,
                        const QByteArrayList &presetLines, const QString &presetRefusal = {}, const QString &loadProblem = {},
                        const QString &deleteRefusal = {}) {
        QTest::newRow(name) << text << loadProblem << valuesEntry << presetEntry << presetRefusal << presetLines << deleteRefusal;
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
    // QSettings reads lists: each quote closes after a comma on the next line.
    row("quotes that close on a later line",
        "[General]\nValues=\"@ByteArray(old)\nbroken\", 1\nother=1\n[Presets]\nx=\"@ByteArray(a)\nb\", 1\ny={R}\n",
        "Values=\"@ByteArray(old)\nbroken\", 1", "x=\"@ByteArray(a)\nb\", 1", {"x=\"@ByteArray(a)\nb\", 1\n"}, {},
        QStringLiteral("its entry \"Values\" on line 2 is malformed"));
    // A backslash before LF, then the CR of the next line, are one line break: the
    // text takes in the section's name, and x is a key of [General].
    row("CR line ends, a backslash and LF at the end", "[General]\rValues={R}\rText=a\\\n\r[Presets]\rx={R}\rNote=a\\\n", "Values={R}", {},
        {});
    row("presets in [General] and before any section", "Presets\\x={R}\n[General]\nValues={R}\nPresets\\y={R}\n", "Values={R}",
        "Presets\\x={R}", {"Presets\\x={R}\n"});
    row("a preset in [Presets] and in [General]", "[General]\nValues={R}\nPresets\\x=@ByteArray(old)\n[Presets]\nx={R}\n", "Values={R}",
        "x={R}", {"Presets\\x=@ByteArray(old)\n", "x={R}\n"});
    row("no-break spaces in names", "[General]\nValues={R}\nValues\xc2\xa0=@ByteArray(other)\n[Presets\xc2\xa0]\nx=@ByteArray(other)\n",
        "Values={R}", {}, {});
    row("a byte-order mark and a blank", "\xef\xbb\xbf Presets\\y={R}\n[General]\nValues={R}\n[Presets]\nx={R}\n", "Values={R}", "x={R}",
        {"x={R}\n"});
    // x ends in blanks after its closing parenthesis, so it is no binary value: "a" 38 times was meant.
    const QByteArray quoted = "x=@ByteArray(" + QByteArray(37, 'a') + "\"a\")  ";
    row("blanks after quotes", "[General]\nValues={R}  \nText=\"a\"  b  \n[Presets]\n" + quoted + "\ny={R}\n", "Values={R}  ", quoted,
        {quoted + '\n'});
    // Rewritten or removed, the first line of x would bring out the section that its quote hides.
    const QString bringsOut = QStringLiteral("the change would bring out its section on line 5, which a quote that is never closed hides now");
    row("a quote never closed in a preset", "[General]\nValues={R}\n[Presets]\nx=\"@ByteArray(a)\n[Other]\ny=1\n", "Values={R}", {},
        {"x=\"@ByteArray(a)\n"}, bringsOut, {}, bringsOut);
    row("escapes with fewer digits or blanks in keys", "[General]\nValue%U  73={R}\n[Presets]\nx% 1=@ByteArray(other)\n%78={R}\n",
        "Value%U  73={R}", "%78={R}", {"%78={R}\n"});
}

void HandWrittenProfileTest::handWrittenFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, loadProblem);
    QFETCH(QByteArray, valuesEntry);
    QFETCH(QByteArray, presetEntry);
    QFETCH(QString, presetRefusal);
    QFETCH(QByteArrayList, presetLines);
    QFETCH(QString, deleteRefusal);
    const QByteArray record = valueAsWritten(unusualRecord());
    for (QByteArray *const part : {&text, &valuesEntry, &presetEntry})
        part->replace("{R}", record);
    for (QByteArray &line : presetLines)
        line.replace("{R}", record);
    const QString file = testProfileFile();
    const QString x = QStringLiteral("Presets/x");
    // What the entry is written as in the place of the old one, or of none.
    const QByteArray presetKey = presetEntry.isEmpty() ? QByteArray("x") : presetEntry.left(presetEntry.indexOf('='));
    const QByteArray writtenPresetKey = presetKey.startsWith("Presets\\") ? QByteArray("Presets\\x") : QByteArray("x");

    QVERIFY(writeFile(file, text));
    const Reading before = readingOf(file);
    {
        PanelFixture panel;
        TFormVolume &form = *panel.form;
        const ProfileOutcome loaded = form.LoadSettingsFromProfile();
        QCOMPARE(loaded.problem.english(), loadProblem);
        QCOMPARE(loaded.done, loadProblem.isEmpty());
        if (loadProblem.isEmpty())
            QCOMPARE(recordBytes(form.PP), unusualRecord());
        QCOMPARE(contentOf(file), text);

        form.TrackBarCDL->setValue(12);
        const ProfileOutcome saved = form.SaveSettingsToProfile();
        QVERIFY2(saved.done && saved.problem.isEmpty(), qPrintable(saved.problem.english()));
        QCOMPARE(contentOf(file), rewritten(text, valuesEntry, "Values=" + valueAsWritten(recordBytes(form.PP))));
        QCOMPARE(otherChanges(before, readingOf(file), QStringLiteral("Values")), QString());
    }

    // The entry is read; of unusual values the card keeps others, each said.
    const ProgramRun load = runCommand({QStringLiteral("--load")});
    QVERIFY(load.finished);
    const QRegularExpression keptOtherwise(
        QStringLiteral("^(tarvendoquil: \"[^\"\n]+\" at value index [01]: the entry \"Values\" asks for -?[0-9]+, the card keeps [0-9]+\n)*$"));
    QVERIFY2(keptOtherwise.match(QString::fromLocal8Bit(load.err)).hasMatch(), load.err.constData());
    QCOMPARE(load.exitCode, load.err.isEmpty() ? 0 : 1);
    // The unusual record holds levels that no card keeps.
    if (loadProblem.isEmpty())
        QCOMPARE(load.exitCode, 1);

    // The presets that QSettings holds, as far as a command line can name them.
    QVERIFY(writeFile(file, text));
    const ProgramRun listed = runCommand({QStringLiteral("--presets")});
    QVERIFY(listed.finished);
    QCOMPARE(listed.exitCode, 0);
    QStringList names = before.presets;
    names.removeIf([](const QString &name) { return !QRegularExpression(QStringLiteral("^[A-Za-z0-9 _.-]{1,64}$")).match(name).hasMatch(); });
    QCOMPARE(QString::fromLocal8Bit(listed.out), names.isEmpty() ? QString() : names.join(u'\n') + u'\n');
    const QVariant stored = before.values.count(x) ? before.values.at(x) : QVariant();
    const ProgramRun loadPreset = runCommand({QStringLiteral("--load"), QStringLiteral("--preset"), QStringLiteral("x")});
    QVERIFY(loadPreset.finished);
    // A record is loaded, and whatever of it the card keeps otherwise is said;
    // anything else is refused.
    const QRegularExpression presetKeptOtherwise(
        QStringLiteral("^(tarvendoquil: \"[^\"\n]+\" at value index [01]: the preset \"x\" asks for -?[0-9]+, the card keeps [0-9]+\n)*$"));
    if (stored.typeId() == QMetaType::QByteArray && stored.toByteArray().size() == 38) {
        QVERIFY2(presetKeptOtherwise.match(QString::fromLocal8Bit(loadPreset.err)).hasMatch(), loadPreset.err.constData());
        QCOMPARE(loadPreset.exitCode, loadPreset.err.isEmpty() ? 0 : 1);
    } else {
        QCOMPARE(loadPreset.exitCode, 1);
        QVERIFY2(!presetKeptOtherwise.match(QString::fromLocal8Bit(loadPreset.err)).hasMatch(), loadPreset.err.constData());
    }

    const ProgramRun save = runCommand({QStringLiteral("--save"), QStringLiteral("--preset"), QStringLiteral("x")});
    checkCommand(save, file, text, before, x, presetEntry, writtenPresetKey + "=", presetRefusal);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(writeFile(file, text));
    const ProgramRun removal = runCommand({QStringLiteral("--delete-preset"), QStringLiteral("x")});
    QVERIFY(removal.finished);
    if (!deleteRefusal.isEmpty()) {
        QCOMPARE(removal.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(removal.err), QStringLiteral("tarvendoquil: cannot save the profile to \"%1\": %2\n").arg(file, deleteRefusal));
        QVERIFY(contentOf(file) == text);
        return;
    }
    if (presetLines.isEmpty()) {
        QCOMPARE(removal.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(removal.err), QStringLiteral("tarvendoquil: the profile has no preset \"x\"\n"));
        QVERIFY(contentOf(file) == text);
        return;
    }
    QCOMPARE(removal.exitCode, 0);
    QByteArray expected = text;
    for (const QByteArray &line : presetLines)
        expected.remove(expected.indexOf(line), line.size());
    QCOMPARE(contentOf(file), expected);
    const Reading afterRemoval = readingOf(file);
    QCOMPARE(afterRemoval.values.count(x), std::size_t(0));
    QCOMPARE(otherChanges(before, afterRemoval, x), QString());
}

void HandWrittenProfileTest::noSaveCrossesTheSizeBound_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable"); // within the bound: Load takes the entry
    QTest::addColumn<QString>("saveProblem"); // "N" for the size the changed file would have

    // Values of plain letters, which any change makes longer.
    const QByteArray profile = profileText(QByteArray(38, 'a')) + "\n[Presets]\nx=" + valueAsWritten(unusualRecord()) + '\n';
    // The 3 stands for "; " and the final newline, so the text is exactly 1024 * 1024 = 1048576
    // bytes: still readable, with no room to grow.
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
        QCOMPARE(loaded.problem.english(), readable ? QString() : saveProblem);
        form.TrackBarCDL->setValue(12);
        const ProfileOutcome saved = form.SaveSettingsToProfile();
        QVERIFY(!saved.done);
        QCOMPARE(sized(saved.problem.english()), saveProblem);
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
