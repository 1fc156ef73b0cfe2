#include "MonoChannelTest.h"

#include "MixerAccess.h"
#include "PanelFixture.h"
#include "TTrackBar.h"
#include "UnitVolume.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>

#include <QLineEdit>
#include <QTest>

using Writes = std::vector<DriverCall>;

namespace
{
QStringList editTexts(const TFormVolume &form)
{
    QStringList texts;
    for (const QLineEdit *edit : form.findChildren<QLineEdit *>())
        texts << edit->objectName() + '=' + edit->text();
    return texts;
}
}

void MonoChannelTest::depthWritesWithoutEdit()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarEffectDepth->setValue(1);
    panel.driver.calls.clear();
    const QStringList edits = editTexts(form);

    form.TrackBarEffectDepth->setValue(3);

    QCOMPARE(int(form.PP.EffectDepth), 3);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(Depth3DControl, 3, MonoIndex)});
    QCOMPARE(editTexts(form), edits);
}

void MonoChannelTest::lfeWritesAndShows()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.TrackBarWLFE->setValue(20);
    panel.driver.calls.clear();

    form.TrackBarWLFE->setValue(25);

    QCOMPARE(form.EditWLFE->text(), "25");
    QCOMPARE(int(form.PP.WLFE), 25);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(WaveLFEVolumeControl, 25, MonoIndex)});
    QCOMPARE(panel.driver.calls.size(), 2u);
}

void MonoChannelTest::enableWritesOnlyAChange()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.CheckBoxEnable3DOnClick(form.CheckBoxEnable3D); // unchecked, field clear: nothing to do
    QVERIFY(panel.driver.calls.empty());

    form.CheckBoxEnable3D->click();
    QCOMPARE(int(form.PP.Enable3D), 1);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(Switch3DControl, SwitchOnValue, MonoIndex)});
}

void MonoChannelTest::clearingEnableLeavesDepth()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.CheckBoxEnable3D->click();
    form.TrackBarEffectDepth->setValue(2);
    panel.driver.calls.clear();

    form.CheckBoxEnable3D->click();

    QCOMPARE(int(form.PP.Enable3D), 0);
    QCOMPARE(int(form.PP.EffectDepth), 2);
    QCOMPARE(form.TrackBarEffectDepth->value(), 2);
    QCOMPARE(panel.driver.writes(), Writes{panel.write(Switch3DControl, SwitchOffValue, MonoIndex)});
}

void MonoChannelTest::settingAllHoldsMonoHandlersBack()
{
    PanelFixture panel;
    TFormVolume &form = *panel.form;
    form.SettingAll = true;
    form.TrackBarWCenter->setValue(44);
    form.TrackBarEffectDepth->setValue(2);
    form.CheckBoxEnable3D->click();
    form.SettingAll = false;

    QCOMPARE(form.EditWCenter->text(), "44");
    QCOMPARE(int(form.PP.WCenter), 0);
    QCOMPARE(int(form.PP.EffectDepth), 0);
    QCOMPARE(int(form.PP.Enable3D), 0);
    QVERIFY(panel.driver.calls.empty());
}
