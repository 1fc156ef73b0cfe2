// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/SettingsFields.h"
#include "state/SettingsRecord.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTest>

#include <array>
#include <cstring>

// The record's field functions against the stored byte image: little-endian
// levels at their offsets on any machine, and nothing else touched.
class SettingsRecordTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void levelIsStoredLowByteFirst_data();
    void levelIsStoredLowByteFirst();
    void storedImageRoundTrips();
};

namespace
{
using Image = std::array<unsigned char, sizeof(TMixerSettings)>;

Image imageOf(const TMixerSettings &settings)
{
    Image image;
    std::memcpy(image.data(), &settings, image.size());
    return image;
}

TMixerSettings recordOf(const Image &image)
{
    TMixerSettings settings;
    std::memcpy(&settings, image.data(), image.size());
    return settings;
}
}

void SettingsRecordTest::levelIsStoredLowByteFirst_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // Values whose two bytes differ, so a swapped order shows.
    const struct {
        int value, low, high;
    } values[] = {{0x1234, 0x34, 0x12}, {-2, 0xFE, 0xFF}, {0x0100, 0x00, 0x01}, {-32768, 0x00, 0x80}, {31, 0x1F, 0x00}};
    for (std::size_t row = 0; row < SettingsFields.size(); ++row) {
        if (SettingsFields[row].kind != FieldKind::Level)
            continue;
        for (const auto &v : values)
            QTest::addRow("offset %zu, %d", SettingsFields[row].offset, v.value) << int(row) << v.value << v.low << v.high;
    }
}

// Every level goes in as two little-endian bytes at its offset, comes out as it
// went in, and leaves every other byte of the record as it was.
void SettingsRecordTest::levelIsStoredLowByteFirst()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(int, low);
    QFETCH(int, high);
    const SettingsField &field = SettingsFields[std::size_t(row)];
    Image before;
    before.fill(0xA5);
    TMixerSettings settings = recordOf(before);

    setLevel(settings, field.field, std::int16_t(value));

    Image expected = before;
    expected[field.offset] = static_cast<unsigned char>(low);
    expected[field.offset + 1] = static_cast<unsigned char>(high);
    QCOMPARE(imageOf(settings), expected);
    QCOMPARE(int(levelOf(settings, field.field)), value);
}

// A stored image, written byte by byte as a little-endian machine stores it,
// reads as its values; writing those values into a fresh record gives the
// same 38 bytes back.
void SettingsRecordTest::storedImageRoundTrips()
{
    Image stored{};
    std::int16_t next = -300;
    std::array<std::int16_t, FieldCount> levels{};
    for (const SettingsField &field : SettingsFields) {
        const std::size_t i = std::size_t(field.field);
        if (field.kind == FieldKind::Level) {
            levels[i] = next;
            stored[field.offset] = static_cast<unsigned char>(std::uint16_t(next) & 0xFF);
            stored[field.offset + 1] = static_cast<unsigned char>(std::uint16_t(next) >> 8);
            next = std::int16_t(next + 257);
        } else {
            stored[field.offset] = i % 2 ? 1 : 0;
        }
    }
    const TMixerSettings read = recordOf(stored);

    TMixerSettings written{};
    for (const SettingsField &field : SettingsFields) {
        const std::size_t i = std::size_t(field.field);
        if (field.kind == FieldKind::Level) {
            QCOMPARE(levelOf(read, field.field), levels[i]);
            setLevel(written, field.field, levelOf(read, field.field));
        } else {
            QCOMPARE(flagOf(read, field.field), i % 2 == 1);
            setFlag(written, field.field, flagOf(read, field.field));
        }
    }
    QCOMPARE(imageOf(written), stored);
}

QTEST_GUILESS_MAIN(SettingsRecordTest)

#include "SettingsRecordTest.moc"
