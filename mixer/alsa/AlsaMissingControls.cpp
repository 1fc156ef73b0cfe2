// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaMissingControls.h"

#include "system/StderrLine.h"

// Says one line for each control that the table lacks, unless said before. The record lives in the
// shared table, so a control that returns and vanishes again is not repeated.
void sayMissing(const std::string &cardText, AlsaElementTable &table)
{
    const ControlSet present = table.present();
    for (const MixerControl &control : MixerControls) {
        if (present.contains(control.row) || table.saidMissing.contains(control.row))
            continue;
        table.saidMissing.insert(control.row);
        sayLine(cardText + " has no control \"" + control.name + '"'
                + (control.kind == ControlKind::Switch ? "; the panel cannot run without it" : "; its slider changes nothing"));
    }
}
