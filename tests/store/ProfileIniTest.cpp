// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileIni.h"
#include "tests/store/ProfileFixture.h"
#include "tests/store/RandomProfiles.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QFile>
#include <QObject>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// The editor of the profile's INI text: what it or QSettings writes, the other
// reads alike, and a change touches no byte but its entry's.
class ProfileIniTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // Qt Test pairs a slot named NAME_data with NAME: the first fills a table, and the second runs
    // once for each row of it.
    void readsWhatQSettingsWrites_data();
    void readsWhatQSettingsWrites();
    void qsettingsReadsWhatItWrites_data();
    void qsettingsReadsWhatItWrites();
    void writesTheTextQSettingsWrites_data();
    void writesTheTextQSettingsWrites();
    void keepsEntriesItDoesNotChange();
    void handWrittenText_data();
    void handWrittenText();
    void removesAKeyAndItsGroup();
    void presetsWhereQSettingsFindsThem_data();
    void presetsWhereQSettingsFindsThem();
    void randomRoundTripsAgainstQSettings();
};

namespace
{
using Entries = QList<std::pair<QString, QVariant>>;
using State = ProfileIni::State;

// A key without a group. QSettings keeps such keys under [General] in the file, while childKeys()
// lists them for the empty group.
const QString Values = QStringLiteral("Values");

// A file that cannot be opened gives an empty text, so the comparison that follows fails rather
// than this helper.
QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files of their own names, so that no copy QSettings keeps of an earlier one plays a part.
class Files
{
public:
    // Counts up before use, so names run profile-1.ini, profile-2.ini and so on, and none comes
    // twice from one object. The folder and what is left in it go with the object.
    QString next() { return m_folder.filePath(QStringLiteral("profile-%1.ini").arg(++m_count)); }

private:
    QTemporaryDir m_folder;
    int m_count = 0;
};

QByteArray writtenByQSettings(Files &files, const Entries &entries, const QByteArray &start = {})
{
    const QString fileName = files.next();
    // This QFile lives only inside the if block, so its content is flushed to disk before
    // QSettings opens the same path.
    if (!start.isEmpty()) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(start) != start.size())
            return {};
    }
    {
        // The inner block matters: QSettings writes its changes to disk at the latest when it is
        // destroyed, so the text may be read only after the closing brace.
        QSettings settings(fileName, QSettings::IniFormat);
        for (const auto &[key, value] : entries)
            settings.setValue(key, value);
    }
    const QByteArray text = contentOf(fileName);
    QFile::remove(fileName);
    return text;
}

// Makes a temporary folder for this one call. The random test shares one Files object over its
// rounds instead, through the overload above.
QByteArray writtenByQSettings(const Entries &entries)
{
    Files files;
    return writtenByQSettings(files, entries);
}

// What QSettings reads from text: the entry under each key, the keys of the
// top level and of Presets.
struct QSettingsView {
    QList<QVariant> values;
    QStringList topKeys;
    QStringList presetKeys;
    // Starts as an error, so that the empty view returned when the file could not be written fails
    // a check for NoError.
    QSettings::Status status = QSettings::AccessError;
};

QSettingsView readByQSettings(Files &files, const QByteArray &text, const QStringList &keys)
{
    const QString fileName = files.next();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    // Flushes the text to disk; QSettings opens the path by name and would otherwise find a file
    // that is short or empty.
    file.close();
    QSettingsView view;
    {
        QSettings settings(fileName, QSettings::IniFormat);
        // A key that QSettings does not hold adds an invalid QVariant, so values[i] belongs to
        // keys[i] whatever the text holds.
        for (const QString &key : keys)
            view.values << settings.value(key);
        view.topKeys = settings.childKeys();
        settings.beginGroup(QStringLiteral("Presets"));
        view.presetKeys = settings.childKeys();
        settings.endGroup();
        view.status = settings.status();
    }
    QFile::remove(fileName);
    return view;
}

QSettingsView readByQSettings(const QByteArray &text, const QStringList &keys)
{
    Files files;
    return readByQSettings(files, text, keys);
}

// Keeps the order of the entries, since callers match the values read back to the entries by
// index.
QStringList keysOf(const Entries &entries)
{
    QStringList keys;
    for (const auto &entry : entries)
        keys << entry.first;
    return keys;
}

// Every value from 0 to 255 once, in order, so that an escape that goes wrong for a single byte
// value shows.
QByteArray everyByte()
{
    QByteArray bytes(256, Qt::Uninitialized);
    for (int value = 0; value < 256; ++value)
        bytes[value] = char(value);
    return bytes;
}

// The one stretch in which two texts differ, as it is in each.
struct Stretch {
    QByteArray before;
    QByteArray after;
};

// Skips what the texts share at the front, then what they share at the end. From "a=1\nb=2\n" to
// "a=1\nb=37\n" the head is 6 long and the tail 1, which leaves "2" and "37". For a pure
// insertion, before comes out empty.
Stretch differingStretch(const QByteArray &before, const QByteArray &after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    // The tail may not reach into the head. From "aa" to "aaa" the head takes both characters of
    // the shorter text; a tail counted again from the end would make the lengths below negative.
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {before.sliced(head, before.size() - head - tail), after.sliced(head, after.size() - head - tail)};
}

// The line that QSettings writes for bytes under "Values".
QByteArray valuesLineOf(const QByteArray &bytes)
{
    // The line comes back without its line break. One line is enough, because QSettings writes a
    // line end inside the bytes as an escape.
    for (const QByteArray &line : writtenByQSettings({{Values, bytes}}).split('\n'))
        if (line.startsWith("Values="))
            return line;
    return {};
}

// Rows shared by both directions of the comparison. With bytesOnly the last row is left out,
// because setBytes() can write nothing but bytes.
void addEntryRows(bool bytesOnly)
{
    QTest::addColumn<Entries>("entries");
    const QByteArray record = unusualRecord();
    QTest::newRow("38 unusual bytes") << Entries{{Values, record}};
    QTest::newRow("every byte value") << Entries{{Values, everyByte()}};
    QTest::newRow("no bytes") << Entries{{Values, QByteArray()}};
    // A hex escape in an INI value has no fixed length: after \x1f a plain "a" would be read as a
    // third digit, so the writer has to escape it too. The length 8 is given because the first
    // byte is zero.
    QTest::newRow("hex digits after escapes") << Entries{{Values, QByteArray("\0" "1\x1f" "a\x7f" "F\x80" "9", 8)}};
    // Left unquoted, the comma would split the value into a list.
    QTest::newRow("blanks at both ends") << Entries{{Values, QByteArray(" a, b ")}};
    QTest::newRow("presets beside the values")
        << Entries{{Values, record},
                   {QStringLiteral("Presets/Speakers"), invertedRecord()},
                   {QStringLiteral("Presets/K\u00fcche Nr. 1"), record.left(5)},
                   {QStringLiteral("Presets/\u20ac \U0001F600"), record.left(7)},
                   {QStringLiteral("Presets/a=b;c\\d"), QByteArray("x")},
                   {QStringLiteral("Presets/Deeper/Still"), QByteArray("y")}};
    if (bytesOnly)
        return;
    // "Text" looks like bytes but is a string, and must not be taken for bytes. The same
    // look-alike stands inside a list, and the rectangle is a type that QSettings writes in a form
    // of its own.
    QTest::newRow("entries of other types")
        << Entries{{Values, record},
                   {QStringLiteral("Text"), QStringLiteral("@ByteArray(a text)")},
                   {QStringLiteral("Number"), 5},
                   {QStringLiteral("Presets/List"), QStringList{QStringLiteral("@ByteArray(a)"), QStringLiteral("b")}},
                   {QStringLiteral("Presets/Rect"), QRect(1, 2, 3, 4)}};
}
}

// Lets addColumn() and QFETCH carry the state; it stands at global scope because it specializes a
// Qt template.
Q_DECLARE_METATYPE(ProfileIni::State)

void ProfileIniTest::readsWhatQSettingsWrites_data()
{
    addEntryRows(false);
}

void ProfileIniTest::readsWhatQSettingsWrites()
{
    QFETCH(Entries, entries);
    const QByteArray text = writtenByQSettings(entries);
    const ProfileIni ini(text);
    for (const auto &[key, value] : entries) {
        const ProfileIni::Entry entry = ini.entry(key);
        if (value.typeId() == QMetaType::QByteArray) {
            QCOMPARE(entry.state, State::Bytes);
            QCOMPARE(entry.bytes, value.toByteArray());
        } else {
            // A list is of no use to anyone who asks for bytes.
            QCOMPARE(entry.state, value.typeId() == QMetaType::QStringList ? State::Malformed : State::OtherType);
        }
    }
    // The lists are compared with their order, so childKeys() has to sort as QSettings does, not
    // just find the same names.
    const QSettingsView qt = readByQSettings(text, keysOf(entries));
    QCOMPARE(ini.childKeys(QString()), qt.topKeys);
    QCOMPARE(ini.childKeys(QStringLiteral("Presets")), qt.presetKeys);
}

void ProfileIniTest::qsettingsReadsWhatItWrites_data()
{
    addEntryRows(true);
}

void ProfileIniTest::qsettingsReadsWhatItWrites()
{
    QFETCH(Entries, entries);
    ProfileIni ini;
    // The editor starts with an empty text, so each entry is new and must count as a change, the
    // one with no bytes included.
    for (const auto &[key, value] : entries)
        QVERIFY(ini.setBytes(key, value.toByteArray()).changed);
    const QSettingsView qt = readByQSettings(ini.text(), keysOf(entries));
    QCOMPARE(qt.status, QSettings::NoError);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The type is checked before the content, because toByteArray() would also turn a plain
        // string into bytes and hide a wrong type.
        QCOMPARE(qt.values[i].typeId(), QMetaType::QByteArray);
        QCOMPARE(qt.values[i].toByteArray(), entries[i].second.toByteArray());
    }
    QCOMPARE(qt.topKeys, ini.childKeys(QString()));
    QCOMPARE(qt.presetKeys, ini.childKeys(QStringLiteral("Presets")));
}

void ProfileIniTest::writesTheTextQSettingsWrites_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::newRow("the panel's values") << Entries{{Values, unusualRecord()}};
    QTest::newRow("values and a preset") << Entries{{Values, unusualRecord()}, {QStringLiteral("Presets/Living Room"), invertedRecord()}};
    QTest::newRow("every byte value") << Entries{{Values, everyByte()}};
    QTest::newRow("a name of every kind of character")
        << Entries{{Values, unusualRecord()}, {QStringLiteral("Presets/K\u00fcche \u20ac;=%\\\"[]\U0001F600._-"), invertedRecord()}};
}

void ProfileIniTest::writesTheTextQSettingsWrites()
{
    QFETCH(Entries, entries);
    ProfileIni ini;
    for (const auto &[key, value] : entries)
        ini.setBytes(key, value.toByteArray());
    // Stricter than reading alike: escapes, quotes, section order and blank lines must agree byte
    // for byte with a file that QSettings wrote from the same entries.
    QCOMPARE(ini.text(), writtenByQSettings(entries));
}

void ProfileIniTest::keepsEntriesItDoesNotChange()
{
    const Entries others{{QStringLiteral("Text"), QStringLiteral("a, \"quoted\" text; with = signs")},
                         {QStringLiteral("Number"), 5},
                         {QStringLiteral("Presets/List"), QStringList{QStringLiteral("a"), QStringLiteral("b c")}},
                         {QStringLiteral("Presets/Rect"), QRect(1, 2, 3, 4)},
                         {QStringLiteral("Window/Geometry"), everyByte()}};
    Entries entries = others;
    // Values is appended last, so it is found at index others.size() further down, and the added
    // preset at the index after it.
    entries.append({Values, invertedRecord()});
    const QByteArray before = writtenByQSettings(entries);
    ProfileIni ini(before);
    ini.setBytes(Values, unusualRecord());
    // [Presets] is already in the text, so this adds a line and no section header. The comparison
    // of the remaining lines below relies on that.
    ini.setBytes(QStringLiteral("Presets/Speakers"), invertedRecord());

    const QSettingsView qt = readByQSettings(ini.text(), keysOf(entries) << QStringLiteral("Presets/Speakers"));
    QCOMPARE(qt.status, QSettings::NoError);
    for (qsizetype i = 0; i < others.size(); ++i)
        QCOMPARE(qt.values[i], others[i].second);
    QCOMPARE(qt.values[others.size()].toByteArray(), unusualRecord());
    QCOMPARE(qt.values[others.size() + 1].toByteArray(), invertedRecord());
    // Every line but the two entries' is where it was.
    QByteArrayList kept = before.split('\n');
    // Both texts lose the lines of the two entries; what is left must agree in content and in
    // order.
    kept.removeIf([](const QByteArray &line) { return line.startsWith("Values="); });
    QByteArrayList after = ini.text().split('\n');
    after.removeIf([](const QByteArray &line) { return line.startsWith("Values=") || line.startsWith("Speakers="); });
    QCOMPARE(after, kept);
}

// Each text holds the entry "Values" as another writer or a hand left it. It
// is read as QSettings reads it; a Save rewrites that entry's line or adds one,
// and a removal takes out exactly its lines: no other byte moves.
void ProfileIniTest::handWrittenText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<State>("state");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("oldEntry"); // what a Save rewrites; empty: it adds the entry
    QTest::addColumn<QByteArrayList>("removed"); // what a removal takes out, each with its line break
    QTest::addColumn<bool>("saveRefused");
    QTest::addColumn<bool>("removalRefused");

    // Most rows expect both changes to go through, so the two refusals default to false and only
    // the rows with a quote left open set them.
    const auto row = [](const char *name, const QByteArray &text, State state, const QByteArray &bytes, const QByteArray &oldEntry,
                        const QByteArrayList &removed, bool saveRefused = false, bool removalRefused = false) {
        QTest::newRow(name) << text << state << bytes << oldEntry << removed << saveRefused << removalRefused;
    };
    const QByteArray plain = "Values=@ByteArray(abc)";
    const QByteArray abc = "abc";
    row("plain", "[General]\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("byte order mark", "\xef\xbb\xbf[General]\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("byte order mark, no section", "\xef\xbb\xbf" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    // The old entry stops before the line break, while a removal takes the break with it, here
    // both characters of it.
    row("line ends of another system", "[General]\r\n" + plain + "\r\n[Presets]\r\nx=@ByteArray(p)\r\n", State::Bytes, abc, plain,
        {plain + "\r\n"});
    // Nothing to rewrite, so a Save adds the entry; the test then expects the added lines to end
    // in CR LF like the rest of the text.
    row("line ends of another system, no entry", "[Presets]\r\nx=@ByteArray(p)\r\n", State::Absent, {}, {}, {});
    // A comment behind the value belongs to the entry's line: a removal takes it along. The line
    // that starts with #Values is not the entry.
    row("comments of both kinds", "; a comment\n# another\n[General]\n; between\n" + plain + " ; after\n#Values=@ByteArray(not ours)\n",
        State::Bytes, abc, plain + " ; after", {plain + " ; after\n"});
    row("lines without a sign", "[General]\njust words\n" + plain + "\nmore words\n", State::Bytes, abc, plain, {plain + '\n'});
    row("byte order mark, comment and line without a sign", "\xef\xbb\xbf# written by hand\n[General]\n" + plain + "\nno sign here\n",
        State::Bytes, abc, plain, {plain + '\n'});
    // The open quote takes in everything after it, the section and the entry too. An entry added
    // at the end would be swallowed as well, so the Save is refused; a removal has nothing to do
    // and is no error.
    row("unterminated quote before the entry", "junk \"open\n[General]\n" + plain + '\n', State::Absent, {}, {}, {}, true);
    // Here the entry stands in front of the open quote, so both changes can be made without
    // touching what the quote hides.
    row("unterminated quote after the entry", "[General]\n" + plain + "\nText=\"open\n[Presets]\nx=@ByteArray(p)\n", State::Bytes, abc,
        plain, {plain + '\n'});
    // Rewritten or removed, its first line would bring out the preset that its quote hides.
    row("unterminated quote in the entry", "[General]\nValues=\"@ByteArray(abc)\n[Presets]\nx=@ByteArray(p)\n", State::Malformed, {}, {}, {},
        true, true);
    // The same open quote, but it hides only a comment. Changing the entry's first line brings no
    // other key to light, so nothing is refused.
    row("unterminated quote in the entry, nothing after it", "[General]\nValues=\"@ByteArray(abc)\n; a note\n", State::Malformed, {},
        "Values=\"@ByteArray(abc)", {"Values=\"@ByteArray(abc)\n"});
    // QSettings reads a list: the quote closes after a comma on the next line.
    row("a quote that closes on a later line", "[General]\nValues=\"@ByteArray(old)\nbroken\", 1\nx=1\n[Presets]\np=@ByteArray(p)\n",
        State::Malformed, {}, "Values=\"@ByteArray(old)\nbroken\", 1", {"Values=\"@ByteArray(old)\nbroken\", 1\n"});
    // After a backslash LF CR counts as one line break, so "x=1" joins the value. That gives
    // "@ByteArray(a)x=1", which does not end in ")", and a removal takes both lines.
    row("a backslash, then LF CR", "[General]\nValues=@ByteArray(a)\\\n\rx=1\n[Presets]\np=@ByteArray(p)\n", State::Malformed, {},
        "Values=@ByteArray(a)\\\n\rx=1", {"Values=@ByteArray(a)\\\n\rx=1\n"});
    row("a backslash, then CR LF", "[General]\r\nValues=@ByteArray(a\\\r\nb)\r\nx=1\r\n", State::Bytes, "ab",
        "Values=@ByteArray(a\\\r\nb)", {"Values=@ByteArray(a\\\r\nb)\r\n"});
    // Only plain blanks are trimmed. A no-break space stays part of the name, so this key is
    // another one than Values; the next row shows the same for a section's name.
    row("a no-break space after the key", "[General]\nValues\xc2\xa0=@ByteArray(abc)\n", State::Absent, {}, {}, {});
    row("a no-break space in the section's name", "[General\xc2\xa0]\nValues=@ByteArray(abc)\n", State::Absent, {}, {}, {});
    row("blanks that QSettings trims from a key", "[General]\n\v Values\f\t=@ByteArray(abc)\n", State::Bytes, abc,
        "\v Values\f\t=@ByteArray(abc)", {"\v Values\f\t=@ByteArray(abc)\n"});
    row("byte order mark and a blank", "\xef\xbb\xbf Values=@ByteArray(abc)\n", State::Absent, {}, {}, {});
    // The removal leaves the line break in place. Without it the line "  x=1" would move up to the
    // byte order mark, and a blank right after the mark changes how a key is read, as the row
    // above shows.
    row("byte order mark, the entry, then a line with blanks", "\xef\xbb\xbf" + plain + "\n  x=1\n", State::Bytes, abc, plain, {plain});
    // The first entry leaves its line break behind for the same reason; the second goes with its
    // own, since a line break then still stands after the mark.
    row("byte order mark, two entries, then a line with blanks", "\xef\xbb\xbf" + plain + '\n' + plain + "\n  x=1\n", State::Bytes, abc, plain,
        {plain, plain + '\n'});
    row("byte order mark and blanks alone", "\xef\xbb\xbf \t", State::Absent, {}, {}, {});
    // After the removal the mark stands at the start of the text and counts as a byte order mark.
    // Its line has no sign, so no key changes by that.
    row("a byte-order mark on the line after the entry", plain + "\n\xef\xbb\xbfno sign here\n", State::Bytes, abc, plain, {plain + '\n'});
    row("blanks after a closing quote", "[General]\nValues=\"@ByteArray(abc)\" \t\n", State::Bytes, abc, "Values=\"@ByteArray(abc)\" \t",
        {"Values=\"@ByteArray(abc)\" \t\n"});
    // Blanks at the end are trimmed only from a value without quotes. Here they stay behind the
    // ")", so the value no longer ends in one. In the row above they follow the closing quote
    // directly and are skipped.
    row("blanks after a value that holds a quote", "[General]\nValues=\"@ByteArray(ab\" c) \t\n", State::Malformed, {},
        "Values=\"@ByteArray(ab\" c) \t", {"Values=\"@ByteArray(ab\" c) \t\n"});
    row("blanks after a quote inside the bytes", "[General]\nValues=@ByteArray(a\"b\") \n", State::Malformed, {}, "Values=@ByteArray(a\"b\") ",
        {"Values=@ByteArray(a\"b\") \n"});
    // The four characters after %U are read as a hex number that may have blanks in front: "  73"
    // is 0x73, the letter s, which makes the key Values.
    row("a '%' escape with blanks in its digits", "[General]\nValue%U  73=@ByteArray(abc)\n", State::Bytes, abc,
        "Value%U  73=@ByteArray(abc)", {"Value%U  73=@ByteArray(abc)\n"});
    row("a '%' with one digit", "[General]\nValues%4=@ByteArray(abc)\n", State::Absent, {}, {}, {});
    // Digits are taken as long as they come, and the low 16 bits count: 0x10041 gives 0x41, and
    // octal 0400101 is 0x20041, which gives 0x41 again. Both are the letter A.
    row("escapes past 16 bits", "[General]\nValues=@ByteArray(\\x10041\\0400101)\n", State::Bytes, "AA",
        "Values=@ByteArray(\\x10041\\0400101)", {"Values=@ByteArray(\\x10041\\0400101)\n"});
    row("a serialized variant", "[General]\nValues=@Variant(\\0\\0\\0\\f)\n", State::Malformed, {}, "Values=@Variant(\\0\\0\\0\\f)",
        {"Values=@Variant(\\0\\0\\0\\f)\n"});
    // A header without its closing bracket still opens the section, so the entry is found; in the
    // next row it falls under Presets instead.
    row("unterminated section", "[General\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("unterminated section of another name", "[Presets\n" + plain + '\n', State::Absent, {}, {}, {});
    row("key ending in a backslash and a blank", "[General]\nk\\ =v\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    // The last of several equal keys counts, so a Save rewrites that one. A removal has to take
    // out all of them, or the first would come to light again.
    row("duplicate keys", "[General]\nValues=@ByteArray(first)\nValues=@ByteArray(second)\n", State::Bytes, "second",
        "Values=@ByteArray(second)", {"Values=@ByteArray(first)\n", "Values=@ByteArray(second)\n"});
    row("duplicate sections", "[General]\nValues=@ByteArray(first)\n[Other]\nx=1\n[General]\nValues=@ByteArray(second)\n", State::Bytes,
        "second", "Values=@ByteArray(second)", {"Values=@ByteArray(first)\n", "Values=@ByteArray(second)\n"});
    row("duplicate sections, the entry in the first", "[General]\n" + plain + "\n[Other]\nx=1\n[General]\ny=2\n", State::Bytes, abc, plain,
        {plain + '\n'});
    row("a rectangle", "[General]\nValues=@Rect(1 2 3 4)\n", State::OtherType, {}, "Values=@Rect(1 2 3 4)", {"Values=@Rect(1 2 3 4)\n"});
    row("an unknown type", "[General]\nValues=@Sound(loud)\n", State::OtherType, {}, "Values=@Sound(loud)", {"Values=@Sound(loud)\n"});
    row("a number", "[General]\nValues=5\n", State::OtherType, {}, "Values=5", {"Values=5\n"});
    // A doubled @ is how a text that begins with @ is written, so this is a string and not bytes.
    row("a text", "[General]\nValues=@@ByteArray(a)\n", State::OtherType, {}, "Values=@@ByteArray(a)", {"Values=@@ByteArray(a)\n"});
    row("a list of binary values", "[General]\nValues=@ByteArray(a),@ByteArray(b)\n", State::Malformed, {},
        "Values=@ByteArray(a),@ByteArray(b)", {"Values=@ByteArray(a),@ByteArray(b)\n"});
    row("unclosed bytes", "[General]\nValues=@ByteArray(abc\n", State::Malformed, {}, "Values=@ByteArray(abc", {"Values=@ByteArray(abc\n"});
    // Outside quotes a semicolon starts a comment, so the value ends at "@ByteArray(a" and has no
    // closing bracket.
    row("a comment cutting the bytes", "[General]\nValues=@ByteArray(a;b)\n", State::Malformed, {}, "Values=@ByteArray(a;b)",
        {"Values=@ByteArray(a;b)\n"});
    row("a byte that is no UTF-8", "[General]\nValues=@ByteArray(\xff)\n", State::Malformed, {}, "Values=@ByteArray(\xff)",
        {"Values=@ByteArray(\xff)\n"});
    // 0x100 is 256, one more than a byte can hold.
    row("an escape past one byte", "[General]\nValues=@ByteArray(\\x100)\n", State::Malformed, {}, "Values=@ByteArray(\\x100)",
        {"Values=@ByteArray(\\x100)\n"});
    // The line that the backslash joins on is the entry's, and goes with it; x stays where QSettings reads it, in [General].
    row("a continued line swallowing a section", "[General]\nValues=@ByteArray(a)\\\n[Presets]\nx=@ByteArray(p)\n", State::Malformed, {},
        "Values=@ByteArray(a)\\\n[Presets]", {"Values=@ByteArray(a)\\\n[Presets]\n"});
    // The unknown \q and the \x without digits leave nothing behind. \101 is octal for 65, the
    // letter A; \0a is a zero byte and then "a"; \x4g is the byte 4 and then "g". That makes 17
    // bytes, given as a length because of the zeros.
    row("escapes", "[General]\nValues=@ByteArray(\\x41\\101\\0\\t\\q\\x\\\"\\?\\'\\a\\b\\f\\n\\r\\v\\0a\\x4g)\n", State::Bytes,
        QByteArray("AA\0\t\"?'\a\b\f\n\r\v\0a\x04g", 17), "Values=@ByteArray(\\x41\\101\\0\\t\\q\\x\\\"\\?\\'\\a\\b\\f\\n\\r\\v\\0a\\x4g)",
        {"Values=@ByteArray(\\x41\\101\\0\\t\\q\\x\\\"\\?\\'\\a\\b\\f\\n\\r\\v\\0a\\x4g)\n"});
    row("quoted over two lines", "[General]\nValues=\"@ByteArray(a\nb)\"\nx=1\n", State::Bytes, "a\nb", "Values=\"@ByteArray(a\nb)\"",
        {"Values=\"@ByteArray(a\nb)\"\n"});
    // The blank right after a closing quote is skipped, while the one after b is kept: "a," then
    // "b " then "c" gives "a,b c".
    row("quoted in parts", "[General]\nValues = \"@ByteArray(a,\" b \"c)\" \t\n", State::Bytes, "a,b c", "Values = \"@ByteArray(a,\" b \"c)\" \t",
        {"Values = \"@ByteArray(a,\" b \"c)\" \t\n"});
    // The backslash and the line break vanish, but the blanks that begin the next line stay in the
    // bytes.
    row("continued line", "[General]\nValues=@ByteArray(a\\\n  b)\n", State::Bytes, "a  b", "Values=@ByteArray(a\\\n  b)",
        {"Values=@ByteArray(a\\\n  b)\n"});
    row("blanks around the sign", "[General]\n  Values  =   @ByteArray(a b)  \n", State::Bytes, "a b", "  Values  =   @ByteArray(a b)  ",
        {"  Values  =   @ByteArray(a b)  \n"});
    // The file is UTF-8 and the bytes are characters up to 0xff: the pair c3 a9 is the character
    // U+00E9, hence the single byte e9.
    row("bytes beyond ASCII", "[General]\nValues=@ByteArray(\xc3\xa9)\n", State::Bytes, "\xe9", "Values=@ByteArray(\xc3\xa9)",
        {"Values=@ByteArray(\xc3\xa9)\n"});
    row("key with escapes", "[General]\nVal%75es=@ByteArray(abc)\n", State::Bytes, abc, "Val%75es=@ByteArray(abc)",
        {"Val%75es=@ByteArray(abc)\n"});
    // The name General is matched in any case, but keys are not, as the next row shows.
    row("section in lower case", "[general]\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("key in lower case", "[General]\nvalues=@ByteArray(abc)\n", State::Absent, {}, {}, {});
    row("line ends of old Macs", "[General]\r" + plain + "\rx=1\r", State::Bytes, abc, plain, {plain + '\r'});
    // The form [%General] stands for a group that is really named General, so its keys are not
    // those of the top level.
    row("a group named General", "[%General]\n" + plain + '\n', State::Absent, {}, {}, {});
    row("no line break at the end", "[General]\n" + plain, State::Bytes, abc, plain, {plain});
    // With no line break at the end, the added text has to begin with one, or the new header would
    // run on behind "x=1".
    row("no line break at the end, no entry", "[Presets]\nx=1", State::Absent, {}, {}, {});
    row("a line that is not the key", "[General]\nValues\nValuesToo=@ByteArray(abc)\n", State::Absent, {}, {}, {});
    row("empty", "", State::Absent, {}, {}, {});
}

void ProfileIniTest::handWrittenText()
{
    QFETCH(QByteArray, text);
    QFETCH(State, state);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, oldEntry);
    QFETCH(QByteArrayList, removed);
    QFETCH(bool, saveRefused);
    QFETCH(bool, removalRefused);

    // Load
    const ProfileIni ini(text);
    const ProfileIni::Entry entry = ini.entry(Values);
    QCOMPARE(entry.state, state);
    QCOMPARE(entry.bytes, bytes);
    // value(0) gives an invalid QVariant instead of reading past the end when the view came back
    // empty.
    const QVariant qt = readByQSettings(text, {Values}).values.value(0);
    // For a malformed entry nothing is asked of QSettings here, as it may still read something
    // from the text, a list for instance.
    if (state == State::Bytes)
        QCOMPARE(qt, QVariant(bytes));
    if (state == State::OtherType || state == State::Absent)
        QVERIFY(qt.typeId() != QMetaType::QByteArray);
    // Parsing alone must leave the text as it is, odd line ends and broken lines included.
    QCOMPARE(ini.text(), text);

    // Save
    const QByteArray record = unusualRecord();
    ProfileIni saved(text);
    const ProfileIni::Change save = saved.setBytes(Values, record);
    // A refusal has three signs that go together: no change, a problem to show, and the text
    // untouched.
    if (saveRefused) {
        QVERIFY(!save.changed);
        QVERIFY(!save.problem.isEmpty());
        QCOMPARE(saved.text(), text);
    } else {
        QVERIFY2(save.changed && save.problem.isEmpty(), qPrintable(save.problem.english()));
        QCOMPARE(saved.bytes(Values), std::optional<QByteArray>(record));
        QCOMPARE(readByQSettings(saved.text(), {Values}).values.value(0), QVariant(record));
        const Stretch stretch = differingStretch(text, saved.text());
        // Contained and not equal, because characters that the old and the new entry share at
        // either end, such as "Values=@ByteArray(", do not count as differing.
        QVERIFY2(oldEntry.contains(stretch.before), stretch.before.constData());
        // Where the entry is added, no old byte may be lost; where one is rewritten, some must be.
        QCOMPARE(stretch.before.isEmpty(), oldEntry.isEmpty());
        const QByteArray lineBreak = text.contains("\r\n") ? "\r\n" : "\n";
        // The most that a Save may add: line breaks to end the last line and leave a blank one,
        // the header, the entry and its break. A rewrite or an entry in an existing section uses
        // only a part of it, which contains() allows.
        const QByteArray added = lineBreak + lineBreak + "[General]" + lineBreak + valuesLineOf(record) + lineBreak;
        QVERIFY2(added.contains(stretch.after), stretch.after.constData());
    }

    // Removal
    ProfileIni cleared(text);
    const ProfileIni::Change removal = cleared.remove(Values);
    if (removalRefused) {
        QVERIFY(!removal.changed);
        QVERIFY(!removal.problem.isEmpty());
        QCOMPARE(cleared.text(), text);
        return;
    }
    QByteArray expected = text;
    // Takes out the first match of each string in turn. With two equal entries the order of the
    // list therefore decides which one loses its line break.
    for (const QByteArray &line : removed)
        expected.remove(expected.indexOf(line), line.size());
    QCOMPARE(removal.changed, !removed.isEmpty());
    QCOMPARE(cleared.text(), expected);
    QCOMPARE(cleared.entry(Values).state, State::Absent);
    QVERIFY(readByQSettings(cleared.text(), {Values}).values.value(0).typeId() != QMetaType::QByteArray);
}

void ProfileIniTest::removesAKeyAndItsGroup()
{
    ProfileIni ini;
    ini.setBytes(Values, "v");
    ini.setBytes(QStringLiteral("Presets/Speakers"), "s");
    ini.setBytes(QStringLiteral("Presets/Kitchen"), "k");
    // Begins with the group's name without being in the group, so a removal that compared only the
    // beginning of names would take it too.
    ini.setBytes(QStringLiteral("PresetsToo"), "t");

    // Slashes at the ends and doubled ones are dropped, so this names Presets/Speakers. The same
    // removal a second time finds nothing and reports no change.
    QVERIFY(ini.remove(QStringLiteral("/Presets//Speakers/")).changed);
    QCOMPARE(ini.childKeys(QStringLiteral("Presets")), QStringList{QStringLiteral("Kitchen")});
    QVERIFY(!ini.remove(QStringLiteral("Presets/Speakers")).changed);
    // Removing a group's name removes the keys below it, here the one preset that is left.
    QVERIFY(ini.remove(QStringLiteral("Presets")).changed);
    QCOMPARE(ini.childKeys(QStringLiteral("Presets")), QStringList());
    QCOMPARE(ini.childKeys(QString()), (QStringList{QStringLiteral("PresetsToo"), Values}));
    QCOMPARE(ProfileIni(ini.text()).text(), ini.text());
    const QSettingsView qt = readByQSettings(ini.text(), {Values, QStringLiteral("PresetsToo")});
    QCOMPARE(qt.presetKeys, QStringList());
    QCOMPARE(qt.values, (QList<QVariant>{QByteArray("v"), QByteArray("t")}));
}

namespace
{
// Everything that QSettings reads from a text: the value of each key that it
// holds (nothing for a key that a lookup cannot reach, "a//b" say), and the
// keys of the top level and of Presets.
struct QSettingsReading {
    // A key that a lookup cannot reach is still in the map with an invalid value, so that its
    // coming and going can be compared.
    std::map<QString, QVariant> values;
    QStringList topKeys;
    QStringList presetKeys;
};

QSettingsReading readWhollyByQSettings(Files &files, const QByteArray &text)
{
    const QString fileName = files.next();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    QSettingsReading reading;
    {
        QSettings settings(fileName, QSettings::IniFormat);
        // value() normalizes the key it is given, so asking for "a//b" would return the entry of
        // "a/b" under the wrong name.
        for (const QString &key : settings.allKeys())
            reading.values[key] = !key.isEmpty() && normalizedProfileKey(key) == key ? settings.value(key) : QVariant();
        reading.topKeys = settings.childKeys();
        settings.beginGroup(QStringLiteral("Presets"));
        reading.presetKeys = settings.childKeys();
        settings.endGroup();
    }
    QFile::remove(fileName);
    return reading;
}

// The text with its control characters escaped and its long runs of one character shortened.
QString printable(const QByteArray &text)
{
    QString shown;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype run = 1;
        while (at + run < text.size() && text[at + run] == text[at])
            ++run;
        // A plain char may be signed; bytes from 0x80 on would then be negative and print as a
        // wrong hex number.
        const auto byte = static_cast<unsigned char>(text[at]);
        const QString one = byte == '\n'                 ? QStringLiteral("\\n\n")
            : byte == '\r'                               ? QStringLiteral("\\r")
            : byte < 0x20 || byte >= 0x7f                ? QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'))
                                                         : QString(QLatin1Char(text[at]));
        // Up to 16 equal characters are printed in full; 17 semicolons become "; (17 times)".
        shown += run > 16 ? QStringLiteral("%1 (%2 times)").arg(one).arg(run) : one.repeated(run);
        at += run;
    }
    return shown;
}

QString printable(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("nothing");
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("bytes ") + QString::fromLatin1(value.toByteArray().toHex());
    return QString::fromLatin1(value.typeName()) + u' ' + printable(value.toString().toUtf8());
}

// Where our reading of text differs from QSettings': the state of every key
// that QSettings or we may hold, and the keys of the top level and of Presets.
// An entry that we call malformed must be one that helps nobody: no bytes, or
// bytes with a character that QSettings could not keep ('?') or lines of the
// text after it, which a quote never closed takes in.
QString readingDifference(const ProfileIni &ini, const QSettingsReading &qt, const QStringList &probes, const QByteArray &text)
{
    // The keys that QSettings holds show what we miss; the probes show what we hold and QSettings
    // does not.
    QStringList keys = probes;
    for (const auto &[key, value] : qt.values)
        if (!key.isEmpty() && normalizedProfileKey(key) == key)
            keys << key;
    for (const QString &key : keys) {
        const ProfileIni::Entry entry = ini.entry(key);
        const auto found = qt.values.find(key);
        const bool held = found != qt.values.end();
        const QVariant value = held ? found->second : QVariant();
        const bool bytes = value.typeId() == QMetaType::QByteArray;
        const QByteArray read = value.toByteArray();
        const bool ofNoUse = !bytes || read.contains('?') || read.contains('\n') || read.contains('\r')
            || !(text.endsWith('\n') || text.endsWith('\r'));
        // Absent needs a key that QSettings lacks too; Bytes needs equal bytes; OtherType needs a
        // value that is no bytes; the last arm is Malformed, which needs a held value that is of
        // no use.
        const bool same = entry.state == State::Absent ? !held
            : entry.state == State::Bytes              ? bytes && read == entry.bytes
            : entry.state == State::OtherType          ? held && !bytes
                                                       : held && ofNoUse;
        if (!same)
            return QStringLiteral("%1 is %2 (state %3) for us, %4 for QSettings")
                .arg(key, QString::fromLatin1(entry.bytes.toHex()))
                .arg(int(entry.state))
                .arg(held ? printable(value) : QStringLiteral("absent"));
    }
    if (ini.childKeys(QString()) != qt.topKeys)
        return QStringLiteral("top keys: ours %1, QSettings' %2").arg(ini.childKeys(QString()).join(u'|'), qt.topKeys.join(u'|'));
    if (ini.childKeys(QStringLiteral("Presets")) != qt.presetKeys)
        return QStringLiteral("presets: ours %1, QSettings' %2").arg(ini.childKeys(QStringLiteral("Presets")).join(u'|'), qt.presetKeys.join(u'|'));
    return {};
}

// A key that is not held gives an invalid QVariant, the same as a key held without a reachable
// value; callers that must tell them apart ask the map itself.
QVariant valueIn(const QSettingsReading &reading, const QString &key)
{
    const auto found = reading.values.find(key);
    return found == reading.values.end() ? QVariant() : found->second;
}

// What else than key a change changed in QSettings' reading; empty when nothing.
QString otherChanges(const QSettingsReading &before, const QSettingsReading &after, const QString &key)
{
    // Other spellings of the changed key count as the key itself, so with key "a/b" a change to
    // "a//b" is not reported.
    const auto isKey = [&key](const QString &other) { return !other.isEmpty() && normalizedProfileKey(other) == key; };
    for (const auto &[other, value] : before.values) {
        const auto found = after.values.find(other);
        if (!isKey(other) && (found == after.values.end() || found->second != value))
            return QStringLiteral("%1 was %2, is %3")
                .arg(other, printable(value), found == after.values.end() ? QStringLiteral("gone") : printable(found->second));
    }
    // The first loop finds what was changed or lost. Keys that a change brought to light, by
    // opening up a quote for instance, are seen only from this side.
    for (const auto &[other, value] : after.values)
        if (!isKey(other) && !before.values.count(other))
            return QStringLiteral("%1 is new: %2").arg(other, printable(value));
    return {};
}
}

// Presets wherever QSettings finds them: "Presets\NAME" keys in [General] and
// before any section count, and the entry in [Presets] before them; sections
// named with other blanks or in another case do not. Each is listed, read,
// saved and removed as QSettings reads it, and nothing else changes.
void ProfileIniTest::presetsWhereQSettingsFindsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("presets");

    const QByteArray values = "Values=@ByteArray(v)";
    // The list names what QSettings itself must find under Presets, in its sorted order.
    const auto row = [](const char *name, const QByteArray &text, const QStringList &presets) { QTest::newRow(name) << text << presets; };
    const QStringList x{QStringLiteral("x")};
    const QStringList xy{QStringLiteral("x"), QStringLiteral("y")};
    row("in [General]", "[General]\n" + values + "\nPresets\\x=@ByteArray(a)\n[Presets]\ny=@ByteArray(b)\n", xy);
    row("before any section", "Presets\\x=@ByteArray(a)\n[General]\n" + values + "\n[Presets]\ny=@ByteArray(b)\n", xy);
    // Three entries for one preset: the one in [Presets] wins even over the later one in
    // [General], so a rule by which the last one counts would read the wrong bytes.
    row("in [General] and in [Presets], which counts",
        "Presets\\x=@ByteArray(old)\n[Presets]\nx=@ByteArray(a)\n[General]\nPresets\\x=@ByteArray(later)\n", x);
    // The y in the section below belongs to Presets/x/y. It is no preset, and it has to survive
    // when x is saved.
    row("a group below the preset", "[Presets\\x]\ny=1\n[Presets]\nx=@ByteArray(a)\n", x);
    row("a no-break space in the section's name", "[Presets\xc2\xa0]\nx=@ByteArray(a)\n[Presets]\ny=@ByteArray(b)\n",
        QStringList{QStringLiteral("y")});
    row("a no-break space after a key", "[Presets]\nx\xc2\xa0=@ByteArray(a)\n", QStringList{QStringLiteral("x\u00a0")});
    row("blanks around the section's name", "[ Presets\t]\nx=@ByteArray(a)\n", x);
    // %72 is the letter r, so the section is Presets.
    row("an escape in the section's name", "[P%72esets]\nx=@ByteArray(a)\n", x);
    row("the section's name in lower case", "[presets]\nx=@ByteArray(a)\n", QStringList());
    row("a doubled backslash", "Presets\\\\x=@ByteArray(a)\n", QStringList());
    // The backslash separates groups, so this is an empty name below x and not the preset x.
    row("a backslash at a key's end", "[Presets]\nx\\ =@ByteArray(a)\n", QStringList());
    row("a quote that closes on a later line", "[Presets]\nx=\"@ByteArray(a)\nb\", 1\ny=@ByteArray(b)\n", xy);
    // The line break after the backslash is LF CR, so the line of y joins the value of x and y is
    // not a key of its own.
    row("a backslash, then LF CR", "[Presets]\rx=@ByteArray(a)\\\n\ry=@ByteArray(b)\r", x);
    row("CR line ends, a backslash and LF at the end", "[General]\r" + values + "\rNote=a\\\n", QStringList());
    // The text ends in a backslash that would join the next line on. A Save that adds an entry has
    // to keep its own lines out of that.
    row("a backslash at the end", "[Presets]\ry=@ByteArray(b)\rNote=a\\", QStringList{QStringLiteral("Note"), QStringLiteral("y")});
}

void ProfileIniTest::presetsWhereQSettingsFindsThem()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, presets);
    Files files;
    const QSettingsReading before = readWhollyByQSettings(files, text);
    // Checks the row against QSettings first, so that a wrong expectation is not taken for a fault
    // of the editor.
    QCOMPARE(before.presetKeys, presets);
    const QStringList probes{Values, QStringLiteral("Presets/x"), QStringLiteral("Presets/y")};
    ProfileIni ini(text);
    const QString difference = readingDifference(ini, before, probes, text);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const QString x = QStringLiteral("Presets/x");
    ProfileIni saved(text);
    const ProfileIni::Change save = saved.setBytes(x, unusualRecord());
    QVERIFY2(save.changed, qPrintable(save.problem.english()));
    const QSettingsReading afterSave = readWhollyByQSettings(files, saved.text());
    QCOMPARE(valueIn(afterSave, x), QVariant(unusualRecord()));
    QCOMPARE(otherChanges(before, afterSave, x), QString());

    ProfileIni removed(text);
    const ProfileIni::Change removal = removed.remove(x);
    QVERIFY2(removal.problem.isEmpty(), qPrintable(removal.problem.english()));
    // The removal must report a change exactly when QSettings held the key before.
    QCOMPARE(removal.changed, before.values.count(x) == 1);
    const QSettingsReading afterRemoval = readWhollyByQSettings(files, removed.text());
    QCOMPARE(afterRemoval.values.count(x), std::size_t(0));
    QCOMPARE(otherChanges(before, afterRemoval, x), QString());
}

// Profiles that QSettings wrote and profiles written by hand, read by the
// editor as QSettings reads them; the editor changes them, and either refuses
// a change and leaves the text as it was, or QSettings reads the changed entry
// as asked and every other entry as before.
void ProfileIniTest::randomRoundTripsAgainstQSettings()
{
    const quint32 seed = qEnvironmentVariableIsSet("TARVENDOQUIL_TEST_SEED") ? quint32(qEnvironmentVariableIntValue("TARVENDOQUIL_TEST_SEED"))
                                                                             : QRandomGenerator::global()->generate();
    // Logged at the start, so that a failed run can be repeated with the same profiles and
    // changes.
    qInfo("seed %u (TARVENDOQUIL_TEST_SEED=%u replays it)", seed, seed);
    RandomProfiles random(seed);
    Files files;
    for (int round = 0; round < 3000; ++round) {
        const QString context = QStringLiteral("seed %1 (TARVENDOQUIL_TEST_SEED), round %2").arg(seed).arg(round);
        // Half the profiles as QSettings writes them, the rest by hand; now and then both in one file.
        const bool byQSettings = round % 2 == 0;
        QStringList probes{Values};
        QByteArray text;
        if (byQSettings) {
            const Entries entries = random.entries();
            probes << keysOf(entries);
            text = writtenByQSettings(files, entries);
        } else {
            text = random.handWritten();
            // Putting the QSettings text in front of a handwritten one brings out cases such as
            // sections and keys that come twice.
            if (random.oneIn(4))
                text = writtenByQSettings(files, random.entries()) + text;
            for (const QString &name : random.handWrittenNames())
                probes << QStringLiteral("Presets/") + name;
        }
        ProfileIni ini(text);
        QSettingsReading qt = readWhollyByQSettings(files, text);
        // No quote runs on to the end when QSettings still reads an entry added after it (the
        // blank line ends a backslash's continuation): then there is nothing to refuse a change for.
        const QString mark = QStringLiteral("EndOfTheText/k");
        const bool quotesClose = readWhollyByQSettings(files, text + "\n\n[EndOfTheText]\nk=1\n").values.count(mark) == 1;
        const QString read = readingDifference(ini, qt, probes, text);
        QVERIFY2(read.isEmpty(), qPrintable(context + QStringLiteral(": read: ") + read + QStringLiteral("\n") + printable(text)));

        // One to three changes in a row on the same editor, so that its state after a change is
        // tested and not only its first reading of a text.
        for (int change = random.bounded(3) + 1; change > 0; --change) {
            const QByteArray before = ini.text();
            // About a third of the changes go to Values. The others go to a preset, and in a
            // QSettings profile also to any key probed so far, so that existing entries of every
            // type get overwritten or removed.
            const QString key = random.oneIn(3) ? Values
                : byQSettings           ? (probes.size() > 1 && random.oneIn(2) ? probes[random.bounded(int(probes.size()))] : random.presetKey())
                                        : QStringLiteral("Presets/") + random.handWrittenName();
            const bool removal = random.oneIn(4);
            const QByteArray record = random.record();
            const ProfileIni::Change done = removal ? ini.remove(key) : ini.setBytes(key, record);
            const QString what = QStringLiteral("%1: %2 %3 in\n%4\n")
                                     .arg(context, removal ? QStringLiteral("removing") : QStringLiteral("setting"), key, printable(before));
            if (!done.changed) {
                QVERIFY2(ini.text() == before, qPrintable(what + QStringLiteral("left changed")));
                // Only a quote never closed is a reason to refuse; nothing to do is nothing left undone.
                QVERIFY2(done.problem.isEmpty() || !quotesClose, qPrintable(what + done.problem.english()));
                // No change and no problem means there was nothing to do: the key to remove was
                // not there, or the entry already held these bytes.
                if (done.problem.isEmpty())
                    QVERIFY2(removal ? !qt.values.count(key) : valueIn(qt, key) == QVariant(record), qPrintable(what + QStringLiteral("not done")));
                // The text is unchanged, so the reading in qt still holds for the next change.
                continue;
            }
            const QSettingsReading now = readWhollyByQSettings(files, ini.text());
            const QString changed = what + QStringLiteral("to\n") + printable(ini.text()) + QStringLiteral("\n");
            const auto found = now.values.find(key);
            const QString reads = found == now.values.end() ? QStringLiteral("absent") : printable(found->second);
            QVERIFY2(removal ? found == now.values.end() : found != now.values.end() && found->second == QVariant(record),
                     qPrintable(changed + QStringLiteral("the entry reads ") + reads));
            const QString others = otherChanges(qt, now, key);
            QVERIFY2(others.isEmpty(), qPrintable(changed + others));
            // From now on the key is looked up after each change, also when it was removed and
            // must stay absent.
            probes << key;
            const QString reread = readingDifference(ini, now, probes, ini.text());
            QVERIFY2(reread.isEmpty(), qPrintable(changed + reread));
            // The next change is judged against the text as this one left it, not against the text
            // that the round began with.
            qt = now;
        }
    }
}

// Needs no QApplication, as the editor and QSettings work without widgets.
QTEST_GUILESS_MAIN(ProfileIniTest)

#include "ProfileIniTest.moc"
