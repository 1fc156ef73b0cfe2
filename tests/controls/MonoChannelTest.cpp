// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/MixerAccess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>
#include <QObject>
#include <QTest>

class MonoChannelTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void clearingEnableLeavesDepth();
};

using Writes = std::vector<DriverCall>;

// The 3D effect's two controls are independent of each other.
void MonoChannelTest::clearingEnableLeavesDepth()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.CheckBoxEnable3D->click();
    // Depth is moved off its starting value, so a reset by the switch would show.
    form.TrackBarEffectDepth->setValue(2);
    panel.driver.calls.clear();

    // The first click ticked the box, so this one unticks it. Only the switch may be written; the
    // depth stays 2 in record and slider.
    form.CheckBoxEnable3D->click();

    QCOMPARE(int(form.PP.Enable3D), 0);
    QCOMPARE(int(form.PP.EffectDepth), 2);
    QCOMPARE(form.TrackBarEffectDepth->value(), 2);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(Switch3DControl, SwitchOffValue, MonoIndex)});
}

QTEST_MAIN(MonoChannelTest)

#include "MonoChannelTest.moc"
