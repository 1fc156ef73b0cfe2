// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/Driver.h"

#include <QByteArray>
#include <QTest>

#include <cstring>

// The texts expected of a card, as they read after any cutting. Callers fill it by position, so
// the order of the fields matters.
struct CardTexts {
    QByteArray id;
    QByteArray driver;
    QByteArray name;
    QByteArray longName;
    QByteArray mixerName;
};

// Card 0's information: given in full, nothing written past the record's 384
// bytes, every text ending inside its room, CardType the card's number.
inline void verifyCardInformation(DriverInterface &driver, const CardTexts &expected)
{
    // The guard bytes need no alignment, so they follow the record directly and take the first
    // bytes written past its end.
    struct {
        TCardInfo info;
        unsigned char guard[16];
    } buffer;
    // A fill other than zero keeps a missing NUL or an unwritten field from passing as an empty
    // text or a 0.
    std::memset(&buffer, 0xAA, sizeof buffer);
    QCOMPARE(driver.cardInfo(0, &buffer.info), 0);
    for (const unsigned char byte : buffer.guard)
        QCOMPARE(byte, 0xAA);

    const TCardInfo &info = buffer.info;
    QCOMPARE(info.CardType, 0);
    // These must come before the comparisons: QByteArray reads up to the first NUL, and a text
    // without one would run on into the next field.
    QVERIFY(std::memchr(info.Id, 0, sizeof info.Id));
    QVERIFY(std::memchr(info.Driver, 0, sizeof info.Driver));
    QVERIFY(std::memchr(info.Name, 0, sizeof info.Name));
    QVERIFY(std::memchr(info.LongName, 0, sizeof info.LongName));
    QVERIFY(std::memchr(info.MixerName, 0, sizeof info.MixerName));
    QCOMPARE(QByteArray(info.Id), expected.id);
    QCOMPARE(QByteArray(info.Driver), expected.driver);
    QCOMPARE(QByteArray(info.Name), expected.name);
    QCOMPARE(QByteArray(info.LongName), expected.longName);
    QCOMPARE(QByteArray(info.MixerName), expected.mixerName);
}
