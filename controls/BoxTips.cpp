// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/BoxTips.h"

#include "controls/StereoStrips.h"

#include <QCheckBox>

// Walks the strip table and copies each box's accessible name into its tooltip once, so the names
// must be set before this runs.
void TellWhatBoxesDo(const PanelComponents &components)
{
    const auto tell = [&components](Field field) {
        QCheckBox *const box = components.boxOf(field);
        box->setToolTip(box->accessibleName());
    };
    for (const StereoStrip &strip : StereoStrips) {
        // A strip may lack either switch, but not its link.
        if (strip.switchLeft)
            tell(*strip.switchLeft);
        tell(strip.link);
        if (strip.switchRight)
            tell(*strip.switchRight);
    }
}
