// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/store/ProfileIniTest.h"

#include "store/ProfileIni.h"
#include "tests/store/ProfileFixture.h"

#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace
{
using Entries = QList<std::pair<QString, QVariant>>;

// Each file its own fresh folder, so that no copy QSettings keeps of an earlier one plays a part.
QByteArray writtenByQSettings(const Entries &entries)
{
    const QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("profile.ini"));
    {
        QSettings settings(fileName, QSettings::IniFormat);
        for (const auto &[key, value] : entries)
            settings.setValue(key, value);
    }
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What QSettings reads from text: the entry under each key, the keys of the
// top level and of Presets, and whether it found the text malformed.
struct QSettingsView {
    QList<QVariant> values;
    QStringList topKeys;
    QStringList presetKeys;
    bool malformed = false;
};

QSettingsView readByQSettings(const QByteArray &text, const QStringList &keys)
{
    const QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("profile.ini"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    QSettings settings(fileName, QSettings::IniFormat);
    QSettingsView view;
    for (const QString &key : keys)
        view.values << settings.value(key);
    view.topKeys = settings.childKeys();
    settings.beginGroup(QStringLiteral("Presets"));
    view.presetKeys = settings.childKeys();
    settings.endGroup();
    view.malformed = settings.status() == QSettings::FormatError;
    return view;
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

void addEntryRows(bool bytesOnly)
{
    QTest::addColumn<Entries>("entries");
    const QByteArray record = unusualRecord();
    QTest::newRow("38 unusual bytes") << Entries{{QStringLiteral("Values"), record}};
    QTest::newRow("every byte value") << Entries{{QStringLiteral("Values"), everyByte()}};
    QTest::newRow("no bytes") << Entries{{QStringLiteral("Values"), QByteArray()}};
    QTest::newRow("hex digits after escapes") << Entries{{QStringLiteral("Values"), QByteArray("\0" "1\x1f" "a\x7f" "F\x80" "9", 8)}};
    QTest::newRow("blanks at both ends") << Entries{{QStringLiteral("Values"), QByteArray(" a, b ")}};
    QTest::newRow("presets beside the values")
        << Entries{{QStringLiteral("Values"), record},
                   {QStringLiteral("Presets/Speakers"), invertedRecord()},
                   {QStringLiteral("Presets/K\u00fcche Nr. 1"), record.left(5)},
                   {QStringLiteral("Presets/a=b;c\\d"), QByteArray("x")},
                   {QStringLiteral("Presets/Deeper/Still"), QByteArray("y")}};
    if (bytesOnly)
        return;
    QTest::newRow("entries of other types")
        << Entries{{QStringLiteral("Values"), record},
                   {QStringLiteral("Text"), QStringLiteral("@ByteArray(a text)")},
                   {QStringLiteral("Number"), 5},
                   {QStringLiteral("Presets/List"), QStringList{QStringLiteral("@ByteArray(a)"), QStringLiteral("b")}},
                   {QStringLiteral("Presets/Rect"), QRect(1, 2, 3, 4)}};
}
}

void ProfileIniTest::readsWhatQSettingsWrites_data()
{
    addEntryRows(false);
}

void ProfileIniTest::readsWhatQSettingsWrites()
{
    QFETCH(Entries, entries);
    const QByteArray text = writtenByQSettings(entries);
    const ProfileIni ini(text);
    QVERIFY(!ini.isMalformed());
    for (const auto &[key, value] : entries) {
        const std::optional<QByteArray> bytes = ini.bytes(key);
        if (value.typeId() == QMetaType::QByteArray) {
            QVERIFY2(bytes.has_value(), qPrintable(key));
            QCOMPARE(*bytes, value.toByteArray());
        } else {
            QVERIFY2(!bytes.has_value(), qPrintable(key));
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
        ini.setBytes(key, value.toByteArray());
    const QSettingsView qt = readByQSettings(ini.text(), keysOf(entries));
    QVERIFY(!qt.malformed);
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
    QTest::newRow("the panel's values") << Entries{{QStringLiteral("Values"), unusualRecord()}};
    QTest::newRow("values and presets") << Entries{{QStringLiteral("Values"), unusualRecord()},
                                                   {QStringLiteral("Presets/Speakers"), invertedRecord()},
                                                   {QStringLiteral("Presets/Kitchen"), unusualRecord()}};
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
    entries.append({QStringLiteral("Values"), invertedRecord()});
    ProfileIni ini(writtenByQSettings(entries));
    ini.setBytes(QStringLiteral("Values"), unusualRecord());
    ini.setBytes(QStringLiteral("Presets/Speakers"), invertedRecord());

    const QSettingsView qt = readByQSettings(ini.text(), keysOf(entries) << QStringLiteral("Presets/Speakers"));
    QVERIFY(!qt.malformed);
    for (qsizetype i = 0; i < others.size(); ++i)
        QCOMPARE(qt.values[i], others[i].second);
    QCOMPARE(qt.values[others.size()].toByteArray(), unusualRecord());
    QCOMPARE(qt.values[others.size() + 1].toByteArray(), invertedRecord());
}

void ProfileIniTest::readsHandWrittenTextAsQSettingsDoes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("comments") << QByteArray("; a comment\n[General]\n; another\nValues=@ByteArray(abc) ; and one after\n");
    QTest::newRow("line ends of another system") << QByteArray("[General]\r\nValues=@ByteArray(abc)\r\n");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[General]\nValues=@ByteArray(abc)\n");
    QTest::newRow("section named general") << QByteArray("[%General]\nValues=@ByteArray(abc)\n");
    QTest::newRow("no section") << QByteArray("Values=@ByteArray(abc)\n");
    QTest::newRow("section in lower case") << QByteArray("[general]\nValues=@ByteArray(abc)\n");
    QTest::newRow("blanks around the sign") << QByteArray("[General]\n  Values  =   @ByteArray(a b)  \n");
    QTest::newRow("quoted over two lines") << QByteArray("[General]\nValues=\"@ByteArray(a\nb)\"\n");
    QTest::newRow("continued line") << QByteArray("[General]\nValues=@ByteArray(a\\\nb)\n");
    QTest::newRow("the last of two") << QByteArray("[General]\nValues=@ByteArray(first)\nValues=@ByteArray(second)\n");
    QTest::newRow("section given twice") << QByteArray("[General]\nValues=@ByteArray(first)\n[Other]\nx=1\n[General]\nValues=@ByteArray(second)\n");
    QTest::newRow("escapes") << QByteArray("[General]\nValues=@ByteArray(\\x41\\101\\0\\t\\q\\x\\\"\\?)\n");
    QTest::newRow("a list") << QByteArray("[General]\nValues=@ByteArray(a),@ByteArray(b)\n");
    QTest::newRow("a quoted comma") << QByteArray("[General]\nValues=\"@ByteArray(a,b)\"\n");
    QTest::newRow("a text") << QByteArray("[General]\nValues=@@ByteArray(a)\n");
    QTest::newRow("bytes beyond ASCII") << QByteArray("[General]\nValues=@ByteArray(\xc3\xa9\xff)\n");
    QTest::newRow("unclosed section") << QByteArray("[General\nValues=@ByteArray(abc)\n");
    QTest::newRow("line without a sign") << QByteArray("[General]\nValues=@ByteArray(abc)\njust words\n");
    QTest::newRow("key with escapes") << QByteArray("[General]\nVal%75es=@ByteArray(abc)\n");
}

void ProfileIniTest::readsHandWrittenTextAsQSettingsDoes()
{
    QFETCH(QByteArray, text);
    const ProfileIni ini(text);
    const QSettingsView qt = readByQSettings(text, {QStringLiteral("Values")});
    QCOMPARE(ini.isMalformed(), qt.malformed);
    const QVariant expected = qt.values.value(0);
    const std::optional<QByteArray> bytes = ini.bytes(QStringLiteral("Values"));
    QCOMPARE(bytes.has_value(), expected.typeId() == QMetaType::QByteArray);
    if (bytes)
        QCOMPARE(*bytes, expected.toByteArray());
}

void ProfileIniTest::removesAKeyAndItsGroup()
{
    ProfileIni ini;
    ini.setBytes(QStringLiteral("Values"), "v");
    ini.setBytes(QStringLiteral("Presets/Speakers"), "s");
    ini.setBytes(QStringLiteral("Presets/Kitchen"), "k");
    ini.setBytes(QStringLiteral("PresetsToo"), "t");

    QVERIFY(ini.remove(QStringLiteral("/Presets//Speakers/")));
    QCOMPARE(ini.childKeys(QStringLiteral("Presets")), QStringList{QStringLiteral("Kitchen")});
    QVERIFY(!ini.remove(QStringLiteral("Presets/Speakers")));
    QVERIFY(ini.remove(QStringLiteral("Presets")));
    QCOMPARE(ini.childKeys(QStringLiteral("Presets")), QStringList());
    QCOMPARE(ini.childKeys(QString()), (QStringList{QStringLiteral("PresetsToo"), QStringLiteral("Values")}));
    QCOMPARE(ProfileIni(ini.text()).text(), ini.text());
    QVERIFY(!ini.text().contains("[Presets]"));
}

QTEST_GUILESS_MAIN(ProfileIniTest)
