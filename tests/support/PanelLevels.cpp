// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/PanelLevels.h"

#include "ui/TTrackBar.h"
#include "ui/UnitVolume.h"

#include <QCheckBox>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{
std::int32_t partnerIndex(const PanelLevel &level)
{
    // Only for rows with a partner: whatever is not LeftIndex gives LeftIndex, a mono level's
    // index too.
    return level.index == LeftIndex ? RightIndex : LeftIndex;
}
}

QList<int> sliderPositions(const TFormVolume &form)
{
    QList<int> positions;
    for (const TTrackBar *const slider : form.findChildren<TTrackBar *>())
        positions << slider->value();
    return positions;
}

const PanelLevel &panelLevelNamed(const QString &name)
{
    const auto found = std::find_if(std::begin(PanelLevels), std::end(PanelLevels), [&](const PanelLevel &level) {
        // The 3D depth row has a null edit, so that is tested before the name is compared.
        return name == QLatin1String(level.slider) || (level.edit && name == QLatin1String(level.edit));
    });
    if (found == std::end(PanelLevels))
        qFatal("no level slider or edit is named %s", qPrintable(name));
    return *found;
}

std::unique_ptr<PanelFixture> panelWithLevelAt(const PanelLevel &level, int start, bool linked)
{
    // The script runs before the window is built, so the window already finds start on the card
    // when it first reads the levels.
    auto panel = std::make_unique<PanelFixture>([&](RecordingDriver &driver) {
        driver.valueOf(level.control, level.index) = start;
        if (level.partner)
            driver.valueOf(level.control, partnerIndex(level)) = start;
    });
    // Only for rows with a link box; a mono row has a null link.
    if (linked)
        panel->form->findChild<QCheckBox *>(QLatin1String(level.link))->click();
    // The fixture dropped the start-up calls; this drops those that ticking the box made.
    panel->driver.calls.clear();
    return panel;
}

std::vector<DriverCall> stepWrites(const PanelFixture &panel, const PanelLevel &level, bool linked, const QList<int> &positions)
{
    std::vector<DriverCall> writes;
    for (const int position : positions) {
        // Positions 5 and 6, linked, on a left level give left 5, right 5, left 6, right 6.
        writes.push_back(panel.write(level.control, position, level.index));
        if (linked)
            writes.push_back(panel.write(level.control, position, partnerIndex(level)));
    }
    return writes;
}
