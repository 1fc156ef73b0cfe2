// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// What every backend of the driver boundary does alike, run against the
// simulated card and against the ALSA backend on the test control plugin: the
// lookup, reads and writes, the exact error of each refused call, the card
// information and the version. Where the two differ by design, the row says so.
class TestDriverContract : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }


private Q_SLOTS:
    void initTestCase();
    void init();

    void everyControlIsFoundAndReadsAsAtPowerOn_data();
    void everyControlIsFoundAndReadsAsAtPowerOn();
    void readsAndWritesOneValue_data();
    void readsAndWritesOneValue();
    void refusedCallsGiveTheirExactError_data();
    void refusedCallsGiveTheirExactError();
    void cardInformationFitsItsRooms_data();
    void cardInformationFitsItsRooms();
    void versionIsTheAlsaLibrarys_data();
    void versionIsTheAlsaLibrarys();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
