// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/StereoStrips.h"

#include "controls/ChannelControls.h"
#include "state/SettingsRecord.h"

#include <QAbstractSlider>
#include <QCheckBox>

namespace
{
const StereoStrip &stripRow(Strip strip)
{
    return StereoStrips[static_cast<std::size_t>(strip)];
}
}

void StripSliderChange(const ChannelPanel &panel, Strip strip, Side side)
{
    const StereoStrip &row = stripRow(strip);
    const Field own = side == Side::Left ? row.left : row.right;
    const Field partner = side == Side::Left ? row.right : row.left;
    // A partner does not follow a value that the card refused.
    if (!LevelSliderChange(panel, own) || panel.SettingAll || !flagOf(panel.PP, row.link))
        return;
    // The partner raises its change event only if it moves, which ends the mirroring.
    panel.components.sliderOf(partner)->setValue(levelOf(panel.PP, own));
}

void StripSwitchClick(const ChannelPanel &panel, Strip strip, Side side)
{
    const StereoStrip &row = stripRow(strip);
    const std::optional<Field> switchField = side == Side::Left ? row.switchLeft : row.switchRight;
    // Only the Master, CD and AUX strips have switch boxes to click.
    SwitchBoxClick(panel, switchField.value());
}

void StripLinkClick(const ChannelPanel &panel, Strip strip)
{
    if (panel.SettingAll)
        return;
    const StereoStrip &row = stripRow(strip);
    const bool linked = panel.components.boxOf(row.link)->isChecked();
    setFlag(panel.PP, row.link, linked);
    if (!linked)
        return;
    QAbstractSlider *const left = panel.components.sliderOf(row.left);
    QAbstractSlider *const right = panel.components.sliderOf(row.right);
    const auto mean = static_cast<std::int16_t>((std::int32_t{left->value()} + std::int32_t{right->value()}) / 2);
    left->setValue(mean);
    right->setValue(mean);
}
