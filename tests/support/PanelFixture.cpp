// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/PanelFixture.h"

#include "ui/UnitVolume.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// The driver is installed before the form is built because members initialise in declaration
// order, so the form's start-up calls already reach it. On destruction the form goes first.
PanelFixture::PanelFixture(const std::function<void(RecordingDriver &)> &script, bool keepStartUpCalls)
    : driver(installRecordingDriver(script))
    , form(std::make_unique<TFormVolume>())
{
    if (!keepStartUpCalls)
        driver.calls.clear();
}

PanelFixture::PanelFixture(std::unique_ptr<DriverInterface> card)
    : driver(installRecordingDriver(std::move(card)))
    , form(std::make_unique<TFormVolume>())
{
    driver.calls.clear();
}

// Defined here because destroying the unique_ptr needs the complete TFormVolume, which the header
// only declares.
PanelFixture::~PanelFixture() = default;

DriverCall PanelFixture::write(const std::string &control, std::int32_t value, std::int32_t index) const
{
    // An unknown control name makes at() throw.
    return {DriverCall::SetValue, 0, {}, driver.ids.at(control), value, index};
}

QStringList boxesOfSave(TFormVolume &form)
{
    QStringList texts;
    QTimer closer;
    closer.setInterval(10);
    // trigger() returns only once the boxes are closed, so this timer has to fire inside each
    // box's own event loop.
    QObject::connect(&closer, &QTimer::timeout, [&texts] {
        if (auto *const box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start();
    form.MenuItemSave->trigger();
    return texts;
}
