// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Levels in dB at the driver boundary: the real SB Live! 5.1's scales on the
// simulated card and, as TLV of the test plugin, through alsa-lib; every kind
// of TLV scale that alsa-lib converts; a scale read once per card; and what
// amixer, a client we did not write, makes of the plugin's scales.
class TestDecibelLevels : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sbLiveScalesOnBothBackends_data();
    void sbLiveScalesOnBothBackends();
    void everyKindOfTlvScale_data();
    void everyKindOfTlvScale();
    void scaleIsReadOncePerCard();
    void amixerReadsTheSameScales_data();
    void amixerReadsTheSameScales();
    void levelsReachTheInstalledDriver();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
