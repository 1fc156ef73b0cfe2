#pragma once

#include <QFile>
#include <QTest>

// The test control plugin's SB Live! 5.1, card 0 of these devices.
inline constexpr char AlsaTestDevice[] = "tarvendoquil_test:%d";
// The same card with every information text longer than its field.
inline constexpr char AlsaLongTextsDevice[] = "tarvendoquil_test_long:%d";

// Makes alsa-lib read only the tests' own configuration: no system or user file.
inline void useTestAlsaConfiguration()
{
    QVERIFY(QFile::exists(QStringLiteral(TARVENDOQUIL_TEST_ALSA_CONFIG)));
    qputenv("ALSA_CONFIG_PATH", TARVENDOQUIL_TEST_ALSA_CONFIG);
}
