// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/alsa/AlsaDriver.h"
#include "tests/support/Unprivileged.h"

#include <QFile>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// Devices of the test control plugin (asound.conf.in). An SB Live! 5.1 whose
// values at opening are the simulated card's, ALSA card 0:
inline constexpr char AlsaTestDevice[] = "tarvendoquil_test";
// the same card with every information text longer than its field:
inline constexpr char AlsaLongTextsDevice[] = "tarvendoquil_test_long";
// the SB Live! 5.1 as Linux shows it, card 1 unless given (":2"), values shared
// through the file that TARVENDOQUIL_TEST_CARD_STATE names:
inline constexpr char AlsaLiveDevice[] = "tarvendoquil_live";
// the same whose CD volume comes back from a removal with no ADD event:
inline constexpr char AlsaLiveQuietAddsDevice[] = "tarvendoquil_live_quiet_adds";
// the same with a CD and an Aux switch per side:
inline constexpr char AlsaLiveStereoSwitchesDevice[] = "tarvendoquil_live_stereo_switches";
// an SB Live! without the 3D depth and the centre and LFE volumes:
inline constexpr char AlsaLiveValueDevice[] = "tarvendoquil_live_value";
// the live card whose CD volume reports no dB scale:
inline constexpr char AlsaLiveUnscaledDevice[] = "tarvendoquil_live_unscaled";
// one element of each kind of dB scale, TLV reads logged in the file that
// TARVENDOQUIL_TEST_CARD_TLV_LOG names:
inline constexpr char AlsaScalesDevice[] = "tarvendoquil_scales";
// the SB Live! 5.1 whose element that TARVENDOQUIL_TEST_REFUSED_WRITE names
// refuses writes (-EPERM), and the one TARVENDOQUIL_TEST_FAILED_READ names reads (-EIO):
inline constexpr char AlsaLiveFailingDevice[] = "tarvendoquil_live_failing";
// a second SB Live! 5.1 as card 1, with the id "Live_1":
inline constexpr char AlsaSecondLiveDevice[] = "tarvendoquil_live_1";
// a USB camera's microphone as card 0 with the id "Live", driver USB-Audio:
inline constexpr char AlsaCameraNamedLiveDevice[] = "tarvendoquil_camera_live";
// onboard audio, card 0 unless given:
inline constexpr char AlsaOnboardDevice[] = "tarvendoquil_onboard";

// The tests' own ALSA configuration: the build's, or the copy that a rerun as
// another user was given, since that user may not reach the build.
inline QString testAlsaConfiguration()
{
    const QString given = qEnvironmentVariable(TestAlsaConfigurationVariable);
    return given.isEmpty() ? QStringLiteral(TARVENDOQUIL_TEST_ALSA_CONFIG) : given;
}

// Makes alsa-lib read only the tests' own configuration: no system or user
// file. The plugin's cards keep their values while they are open, in no file.
inline void useTestAlsaConfiguration()
{
    QVERIFY2(QFile::exists(testAlsaConfiguration()), qPrintable(testAlsaConfiguration()));
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(testAlsaConfiguration()));
    qunsetenv("TARVENDOQUIL_TEST_CARD_STATE");
}

// An enumeration that lists these devices, in this order.
inline AlsaEnumeration listing(std::vector<std::string> devices)
{
    return [devices = std::move(devices)] { return devices; };
}

// The ALSA backend with that device as card 0 and no other card.
inline std::unique_ptr<AlsaDriver> openAlsaTestCard(const char *device)
{
    return openAlsaDevice(device);
}
