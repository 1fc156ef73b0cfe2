// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/RecordingDriver.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class TFormVolume;

// A window built against a recording driver whose card holds the scripted
// values, or that passes every call on to a card; calls are cleared after the
// start-up unless keepStartUpCalls.
struct PanelFixture {
    explicit PanelFixture(const std::function<void(RecordingDriver &)> &script = {}, bool keepStartUpCalls = false);
    explicit PanelFixture(std::unique_ptr<DriverInterface> card);
    ~PanelFixture();

    RecordingDriver &driver;
    std::unique_ptr<TFormVolume> form;

    // A write as the driver sees it, for comparing against driver.writes().
    DriverCall write(const std::string &control, std::int32_t value, std::int32_t index) const;
};

// The text of every message box that the window's Save opens, each closed at
// once so that its event loop ends.
QStringList boxesOfSave(TFormVolume &form);
