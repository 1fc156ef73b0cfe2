// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/MixerAccess.h"
#include "tests/support/PanelFixture.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

// The window's thirteen level sliders, as the tests of their input name them.
struct PanelLevel {
    const char *slider;
    const char *edit; // none for the 3D depth
    const char *control;
    std::int32_t index;
    const char *partner; // the other slider of a stereo strip; none for a single value
    const char *link;
};

inline constexpr PanelLevel PanelLevels[] = {
    {"TrackBarMasterL", "EditMasterL", MasterVolumeControl, LeftIndex, "TrackBarMasterR", "CheckBoxMasterB"},
    {"TrackBarMasterR", "EditMasterR", MasterVolumeControl, RightIndex, "TrackBarMasterL", "CheckBoxMasterB"},
    {"TrackBarCDL", "EditCDL", CDVolumeControl, LeftIndex, "TrackBarCDR", "CheckBoxCDB"},
    {"TrackBarCDR", "EditCDR", CDVolumeControl, RightIndex, "TrackBarCDL", "CheckBoxCDB"},
    {"TrackBarAUXL", "EditAUXL", AuxVolumeControl, LeftIndex, "TrackBarAUXR", "CheckBoxAUXB"},
    {"TrackBarAUXR", "EditAUXR", AuxVolumeControl, RightIndex, "TrackBarAUXL", "CheckBoxAUXB"},
    {"TrackBarWFrontL", "EditWFrontL", WaveVolumeControl, LeftIndex, "TrackBarWFrontR", "CheckBoxWFrontB"},
    {"TrackBarWFrontR", "EditWFrontR", WaveVolumeControl, RightIndex, "TrackBarWFrontL", "CheckBoxWFrontB"},
    {"TrackBarWCenter", "EditWCenter", WaveCenterVolumeControl, MonoIndex, nullptr, nullptr},
    {"TrackBarWRearL", "EditWRearL", WaveSurroundVolumeControl, LeftIndex, "TrackBarWRearR", "CheckBoxWRearB"},
    {"TrackBarWRearR", "EditWRearR", WaveSurroundVolumeControl, RightIndex, "TrackBarWRearL", "CheckBoxWRearB"},
    {"TrackBarWLFE", "EditWLFE", WaveLFEVolumeControl, MonoIndex, nullptr, nullptr},
    {"TrackBarEffectDepth", nullptr, Depth3DControl, MonoIndex, nullptr, nullptr},
};

class TFormVolume;

// The positions of all the window's sliders, in the order of its children.
QList<int> sliderPositions(const TFormVolume &form);

// The row of the slider, or of the edit, of that name; the test fails on a name that is none.
const PanelLevel &panelLevelNamed(const QString &name);

// A window on a recording driver whose card holds start at the level and at
// its partner; with linked, the strip's link box ticked. The calls so far are cleared.
std::unique_ptr<PanelFixture> panelWithLevelAt(const PanelLevel &level, int start, bool linked);

// The writes of one step to each of positions in turn: the level's own side,
// then, when linked, the partner's.
std::vector<DriverCall> stepWrites(const PanelFixture &panel, const PanelLevel &level, bool linked, const QList<int> &positions);
