// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileIni.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QFile>
#include <QObject>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The editor of the profile's INI text: what it or QSettings writes, the other
// reads alike, and a change touches no byte but its entry's.
class ProfileIniTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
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
    void randomRoundTripsAgainstQSettings();
};

namespace
{
using Entries = QList<std::pair<QString, QVariant>>;
using State = ProfileIni::State;

const QString Values = QStringLiteral("Values");

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files of their own names, so that no copy QSettings keeps of an earlier one plays a part.
class Files
{
public:
    QString next() { return m_folder.filePath(QStringLiteral("profile-%1.ini").arg(++m_count)); }

private:
    QTemporaryDir m_folder;
    int m_count = 0;
};

QByteArray writtenByQSettings(Files &files, const Entries &entries, const QByteArray &start = {})
{
    const QString fileName = files.next();
    if (!start.isEmpty()) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(start) != start.size())
            return {};
    }
    {
        QSettings settings(fileName, QSettings::IniFormat);
        for (const auto &[key, value] : entries)
            settings.setValue(key, value);
    }
    const QByteArray text = contentOf(fileName);
    QFile::remove(fileName);
    return text;
}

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
    QSettings::Status status = QSettings::AccessError;
};

QSettingsView readByQSettings(Files &files, const QByteArray &text, const QStringList &keys)
{
    const QString fileName = files.next();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    QSettingsView view;
    {
        QSettings settings(fileName, QSettings::IniFormat);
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

QStringList keysOf(const Entries &entries)
{
    QStringList keys;
    for (const auto &entry : entries)
        keys << entry.first;
    return keys;
}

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

Stretch differingStretch(const QByteArray &before, const QByteArray &after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {before.sliced(head, before.size() - head - tail), after.sliced(head, after.size() - head - tail)};
}

// The line that QSettings writes for bytes under "Values".
QByteArray valuesLineOf(const QByteArray &bytes)
{
    for (const QByteArray &line : writtenByQSettings({{Values, bytes}}).split('\n'))
        if (line.startsWith("Values="))
            return line;
    return {};
}

void addEntryRows(bool bytesOnly)
{
    QTest::addColumn<Entries>("entries");
    const QByteArray record = unusualRecord();
    QTest::newRow("38 unusual bytes") << Entries{{Values, record}};
    QTest::newRow("every byte value") << Entries{{Values, everyByte()}};
    QTest::newRow("no bytes") << Entries{{Values, QByteArray()}};
    QTest::newRow("hex digits after escapes") << Entries{{Values, QByteArray("\0" "1\x1f" "a\x7f" "F\x80" "9", 8)}};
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
    QTest::newRow("entries of other types")
        << Entries{{Values, record},
                   {QStringLiteral("Text"), QStringLiteral("@ByteArray(a text)")},
                   {QStringLiteral("Number"), 5},
                   {QStringLiteral("Presets/List"), QStringList{QStringLiteral("@ByteArray(a)"), QStringLiteral("b")}},
                   {QStringLiteral("Presets/Rect"), QRect(1, 2, 3, 4)}};
}
}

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
    for (const auto &[key, value] : entries)
        QVERIFY(ini.setBytes(key, value.toByteArray()).changed);
    const QSettingsView qt = readByQSettings(ini.text(), keysOf(entries));
    QCOMPARE(qt.status, QSettings::NoError);
    for (qsizetype i = 0; i < entries.size(); ++i) {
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
    entries.append({Values, invertedRecord()});
    const QByteArray before = writtenByQSettings(entries);
    ProfileIni ini(before);
    ini.setBytes(Values, unusualRecord());
    ini.setBytes(QStringLiteral("Presets/Speakers"), invertedRecord());

    const QSettingsView qt = readByQSettings(ini.text(), keysOf(entries) << QStringLiteral("Presets/Speakers"));
    QCOMPARE(qt.status, QSettings::NoError);
    for (qsizetype i = 0; i < others.size(); ++i)
        QCOMPARE(qt.values[i], others[i].second);
    QCOMPARE(qt.values[others.size()].toByteArray(), unusualRecord());
    QCOMPARE(qt.values[others.size() + 1].toByteArray(), invertedRecord());
    // Every line but the two entries' is where it was.
    QByteArrayList kept = before.split('\n');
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

    const auto row = [](const char *name, const QByteArray &text, State state, const QByteArray &bytes, const QByteArray &oldEntry,
                        const QByteArrayList &removed, bool saveRefused = false, bool removalRefused = false) {
        QTest::newRow(name) << text << state << bytes << oldEntry << removed << saveRefused << removalRefused;
    };
    const QByteArray plain = "Values=@ByteArray(abc)";
    const QByteArray abc = "abc";
    row("plain", "[General]\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("byte order mark", "\xef\xbb\xbf[General]\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("byte order mark, no section", "\xef\xbb\xbf" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("line ends of another system", "[General]\r\n" + plain + "\r\n[Presets]\r\nx=@ByteArray(p)\r\n", State::Bytes, abc, plain,
        {plain + "\r\n"});
    row("line ends of another system, no entry", "[Presets]\r\nx=@ByteArray(p)\r\n", State::Absent, {}, {}, {});
    row("comments of both kinds", "; a comment\n# another\n[General]\n; between\n" + plain + " ; after\n#Values=@ByteArray(not ours)\n",
        State::Bytes, abc, plain + " ; after", {plain + " ; after\n"});
    row("lines without a sign", "[General]\njust words\n" + plain + "\nmore words\n", State::Bytes, abc, plain, {plain + '\n'});
    row("byte order mark, comment and line without a sign", "\xef\xbb\xbf# written by hand\n[General]\n" + plain + "\nno sign here\n",
        State::Bytes, abc, plain, {plain + '\n'});
    row("unterminated quote before the entry", "junk \"open\n[General]\n" + plain + '\n', State::Absent, {}, {}, {}, true);
    row("unterminated quote after the entry", "[General]\n" + plain + "\nText=\"open\n[Presets]\nx=@ByteArray(p)\n", State::Bytes, abc,
        plain, {plain + '\n'});
    // Rewritten or removed, its first line would bring out the preset that its quote hides.
    row("unterminated quote in the entry", "[General]\nValues=\"@ByteArray(abc)\n[Presets]\nx=@ByteArray(p)\n", State::Malformed, {}, {}, {},
        true, true);
    row("unterminated quote in the entry, nothing after it", "[General]\nValues=\"@ByteArray(abc)\n; a note\n", State::Malformed, {},
        "Values=\"@ByteArray(abc)", {"Values=\"@ByteArray(abc)\n"});
    row("unterminated section", "[General\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("unterminated section of another name", "[Presets\n" + plain + '\n', State::Absent, {}, {}, {});
    row("key ending in a backslash and a blank", "[General]\nk\\ =v\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("duplicate keys", "[General]\nValues=@ByteArray(first)\nValues=@ByteArray(second)\n", State::Bytes, "second",
        "Values=@ByteArray(second)", {"Values=@ByteArray(first)\n", "Values=@ByteArray(second)\n"});
    row("duplicate sections", "[General]\nValues=@ByteArray(first)\n[Other]\nx=1\n[General]\nValues=@ByteArray(second)\n", State::Bytes,
        "second", "Values=@ByteArray(second)", {"Values=@ByteArray(first)\n", "Values=@ByteArray(second)\n"});
    row("duplicate sections, the entry in the first", "[General]\n" + plain + "\n[Other]\nx=1\n[General]\ny=2\n", State::Bytes, abc, plain,
        {plain + '\n'});
    row("a rectangle", "[General]\nValues=@Rect(1 2 3 4)\n", State::OtherType, {}, "Values=@Rect(1 2 3 4)", {"Values=@Rect(1 2 3 4)\n"});
    row("an unknown type", "[General]\nValues=@Sound(loud)\n", State::OtherType, {}, "Values=@Sound(loud)", {"Values=@Sound(loud)\n"});
    row("a number", "[General]\nValues=5\n", State::OtherType, {}, "Values=5", {"Values=5\n"});
    row("a text", "[General]\nValues=@@ByteArray(a)\n", State::OtherType, {}, "Values=@@ByteArray(a)", {"Values=@@ByteArray(a)\n"});
    row("a list of binary values", "[General]\nValues=@ByteArray(a),@ByteArray(b)\n", State::Malformed, {},
        "Values=@ByteArray(a),@ByteArray(b)", {"Values=@ByteArray(a),@ByteArray(b)\n"});
    row("unclosed bytes", "[General]\nValues=@ByteArray(abc\n", State::Malformed, {}, "Values=@ByteArray(abc", {"Values=@ByteArray(abc\n"});
    row("a comment cutting the bytes", "[General]\nValues=@ByteArray(a;b)\n", State::Malformed, {}, "Values=@ByteArray(a;b)",
        {"Values=@ByteArray(a;b)\n"});
    row("a byte that is no UTF-8", "[General]\nValues=@ByteArray(\xff)\n", State::Malformed, {}, "Values=@ByteArray(\xff)",
        {"Values=@ByteArray(\xff)\n"});
    row("an escape past one byte", "[General]\nValues=@ByteArray(\\x100)\n", State::Malformed, {}, "Values=@ByteArray(\\x100)",
        {"Values=@ByteArray(\\x100)\n"});
    // The line that the backslash joins on is the entry's, and goes with it; x stays where QSettings reads it, in [General].
    row("a continued line swallowing a section", "[General]\nValues=@ByteArray(a)\\\n[Presets]\nx=@ByteArray(p)\n", State::Malformed, {},
        "Values=@ByteArray(a)\\\n[Presets]", {"Values=@ByteArray(a)\\\n[Presets]\n"});
    row("escapes", "[General]\nValues=@ByteArray(\\x41\\101\\0\\t\\q\\x\\\"\\?\\'\\a\\b\\f\\n\\r\\v\\0a\\x4g)\n", State::Bytes,
        QByteArray("AA\0\t\"?'\a\b\f\n\r\v\0a\x04g", 17), "Values=@ByteArray(\\x41\\101\\0\\t\\q\\x\\\"\\?\\'\\a\\b\\f\\n\\r\\v\\0a\\x4g)",
        {"Values=@ByteArray(\\x41\\101\\0\\t\\q\\x\\\"\\?\\'\\a\\b\\f\\n\\r\\v\\0a\\x4g)\n"});
    row("quoted over two lines", "[General]\nValues=\"@ByteArray(a\nb)\"\nx=1\n", State::Bytes, "a\nb", "Values=\"@ByteArray(a\nb)\"",
        {"Values=\"@ByteArray(a\nb)\"\n"});
    row("quoted in parts", "[General]\nValues = \"@ByteArray(a,\" b \"c)\" \t\n", State::Bytes, "a,b c", "Values = \"@ByteArray(a,\" b \"c)\" \t",
        {"Values = \"@ByteArray(a,\" b \"c)\" \t\n"});
    row("continued line", "[General]\nValues=@ByteArray(a\\\n  b)\n", State::Bytes, "a  b", "Values=@ByteArray(a\\\n  b)",
        {"Values=@ByteArray(a\\\n  b)\n"});
    row("blanks around the sign", "[General]\n  Values  =   @ByteArray(a b)  \n", State::Bytes, "a b", "  Values  =   @ByteArray(a b)  ",
        {"  Values  =   @ByteArray(a b)  \n"});
    row("bytes beyond ASCII", "[General]\nValues=@ByteArray(\xc3\xa9)\n", State::Bytes, "\xe9", "Values=@ByteArray(\xc3\xa9)",
        {"Values=@ByteArray(\xc3\xa9)\n"});
    row("key with escapes", "[General]\nVal%75es=@ByteArray(abc)\n", State::Bytes, abc, "Val%75es=@ByteArray(abc)",
        {"Val%75es=@ByteArray(abc)\n"});
    row("section in lower case", "[general]\n" + plain + '\n', State::Bytes, abc, plain, {plain + '\n'});
    row("key in lower case", "[General]\nvalues=@ByteArray(abc)\n", State::Absent, {}, {}, {});
    row("line ends of old Macs", "[General]\r" + plain + "\rx=1\r", State::Bytes, abc, plain, {plain + '\r'});
    row("a group named General", "[%General]\n" + plain + '\n', State::Absent, {}, {}, {});
    row("no line break at the end", "[General]\n" + plain, State::Bytes, abc, plain, {plain});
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
    const QVariant qt = readByQSettings(text, {Values}).values.value(0);
    if (state == State::Bytes)
        QCOMPARE(qt, QVariant(bytes));
    if (state == State::OtherType || state == State::Absent)
        QVERIFY(qt.typeId() != QMetaType::QByteArray);
    QCOMPARE(ini.text(), text);

    // Save
    const QByteArray record = unusualRecord();
    ProfileIni saved(text);
    const ProfileIni::Change save = saved.setBytes(Values, record);
    if (saveRefused) {
        QVERIFY(!save.changed);
        QVERIFY(!save.problem.isEmpty());
        QCOMPARE(saved.text(), text);
    } else {
        QVERIFY2(save.changed && save.problem.isEmpty(), qPrintable(save.problem));
        QCOMPARE(saved.bytes(Values), std::optional<QByteArray>(record));
        QCOMPARE(readByQSettings(saved.text(), {Values}).values.value(0), QVariant(record));
        const Stretch stretch = differingStretch(text, saved.text());
        QVERIFY2(oldEntry.contains(stretch.before), stretch.before.constData());
        QCOMPARE(stretch.before.isEmpty(), oldEntry.isEmpty());
        const QByteArray lineBreak = text.contains("\r\n") ? "\r\n" : "\n";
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
    ini.setBytes(QStringLiteral("PresetsToo"), "t");

    QVERIFY(ini.remove(QStringLiteral("/Presets//Speakers/")).changed);
    QCOMPARE(ini.childKeys(QStringLiteral("Presets")), QStringList{QStringLiteral("Kitchen")});
    QVERIFY(!ini.remove(QStringLiteral("Presets/Speakers")).changed);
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
// Random profiles, each as QSettings writes it: the panel's values and presets
// of random names and 38 random bytes, beside other writers' entries.
class RandomProfiles
{
public:
    explicit RandomProfiles(quint32 seed)
        : m_random(seed)
    {
    }

    QByteArray record()
    {
        QByteArray bytes(38, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(m_random.bounded(256));
        return bytes;
    }

    // Mostly the names a command line may give; now and then any character.
    QString presetName()
    {
        static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.");
        const bool anyCharacter = m_random.bounded(8) == 0;
        QString name;
        for (int length = 1 + m_random.bounded(anyCharacter ? 8 : 64); name.size() < length;) {
            const QChar c = anyCharacter ? QChar(char16_t(0x20 + m_random.bounded(0x3000))) : allowed[m_random.bounded(allowed.size())];
            if (c != u'/' && !c.isSurrogate())
                name += c;
        }
        return name.trimmed().isEmpty() ? QStringLiteral("x") : name;
    }

    QString presetKey() { return QStringLiteral("Presets/") + presetName(); }

    // An entry of another writer: a text, a number or bytes under some other key.
    std::pair<QString, QVariant> foreignEntry()
    {
        const QString key = m_random.bounded(2) ? QStringLiteral("Other/") + presetName() : QStringLiteral("Other") + presetName();
        switch (m_random.bounded(3)) {
        case 0:
            return {key, presetName() + QStringLiteral(", ; = \"")};
        case 1:
            return {key, int(m_random.bounded(1000))};
        }
        return {key, record()};
    }

    Entries entries()
    {
        Entries entries;
        if (m_random.bounded(4) != 0)
            entries.append({Values, record()});
        for (int count = m_random.bounded(4); count > 0; --count)
            entries.append({presetKey(), record()});
        for (int count = m_random.bounded(3); count > 0; --count)
            entries.append(foreignEntry());
        return entries;
    }

    int bounded(int limit) { return m_random.bounded(limit); }

private:
    QRandomGenerator m_random;
};

// The panel's entries of a profile, as the editor reads them.
std::map<QString, QByteArray> oursAsRead(const ProfileIni &ini)
{
    std::map<QString, QByteArray> ours;
    if (const std::optional<QByteArray> values = ini.bytes(Values))
        ours[Values] = *values;
    for (const QString &name : ini.childKeys(QStringLiteral("Presets")))
        if (const std::optional<QByteArray> bytes = ini.bytes(QStringLiteral("Presets/") + name))
            ours[QStringLiteral("Presets/") + name] = *bytes;
    return ours;
}
}

// QSettings writes a profile, the editor reads it; the editor changes it, and
// QSettings reads the change, with every other entry as it was.
void ProfileIniTest::randomRoundTripsAgainstQSettings()
{
    const quint32 seed = qEnvironmentVariableIsSet("TARVENDOQUIL_TEST_SEED") ? quint32(qEnvironmentVariableIntValue("TARVENDOQUIL_TEST_SEED"))
                                                                             : QRandomGenerator::global()->generate();
    RandomProfiles random(seed);
    Files files;
    for (int round = 0; round < 2000; ++round) {
        const QString context = QStringLiteral("seed %1 (TARVENDOQUIL_TEST_SEED), round %2").arg(seed).arg(round);
        const Entries entries = random.entries();
        std::map<QString, QByteArray> expected;
        for (const auto &[key, value] : entries)
            if (key == Values || key.startsWith(QStringLiteral("Presets/")))
                expected[key] = value.toByteArray();
        const QByteArray text = writtenByQSettings(files, entries);

        ProfileIni ini(text);
        QVERIFY2(oursAsRead(ini) == expected, qPrintable(context + QStringLiteral(": read\n") + QString::fromUtf8(text)));

        // Changes to entries there and not there, then QSettings reads them all.
        Entries untouched;
        for (const auto &entry : entries)
            if (!expected.count(entry.first))
                untouched.append(entry);
        for (int change = random.bounded(4) + 1; change > 0; --change) {
            const bool existing = !expected.empty() && random.bounded(2) == 0;
            const QString key = existing ? std::next(expected.begin(), random.bounded(int(expected.size())))->first
                                         : (random.bounded(3) == 0 ? Values : random.presetKey());
            if (random.bounded(4) == 0) {
                QVERIFY2(ini.remove(key).problem.isEmpty(), qPrintable(context));
                expected.erase(key);
            } else {
                const QByteArray record = random.record();
                const ProfileIni::Change set = ini.setBytes(key, record);
                QVERIFY2(set.problem.isEmpty(), qPrintable(context + QStringLiteral(": ") + set.problem));
                expected[key] = record;
            }
        }
        QStringList keys;
        for (const auto &entry : expected)
            keys << entry.first;
        keys << keysOf(untouched);
        const QSettingsView qt = readByQSettings(files, ini.text(), keys);
        const QString changed = context + QStringLiteral(": changed\n") + QString::fromUtf8(text) + QStringLiteral("\nto\n")
            + QString::fromUtf8(ini.text());
        QVERIFY2(qt.status == QSettings::NoError, qPrintable(changed));
        qsizetype at = 0;
        for (const auto &[key, bytes] : expected) {
            QVERIFY2(qt.values[at].typeId() == QMetaType::QByteArray && qt.values[at].toByteArray() == bytes, qPrintable(changed + key));
            ++at;
        }
        for (const auto &[key, value] : untouched)
            QVERIFY2(qt.values[at++] == value, qPrintable(changed + key));
        QStringList names;
        for (const auto &entry : expected)
            if (entry.first.startsWith(QStringLiteral("Presets/")))
                names << entry.first.mid(8);
        QVERIFY2(qt.presetKeys == names, qPrintable(changed));
    }
}

QTEST_GUILESS_MAIN(ProfileIniTest)

#include "ProfileIniTest.moc"
