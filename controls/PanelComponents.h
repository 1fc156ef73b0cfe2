// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "state/SettingsFields.h"

#include <array>

class QAbstractSlider;
class QCheckBox;
class QLineEdit;
class QWidget;

// The window's components per record field. A field has either a slider
// (levels) or a box (switches, links); edit is set only for sliders that have one.
struct PanelComponents {
    std::array<QAbstractSlider *, FieldCount> slider{};
    std::array<QCheckBox *, FieldCount> box{};
    std::array<QLineEdit *, FieldCount> edit{};

    QAbstractSlider *sliderOf(Field field) const { return slider[static_cast<std::size_t>(field)]; }
    QCheckBox *boxOf(Field field) const { return box[static_cast<std::size_t>(field)]; }
    QLineEdit *editOf(Field field) const { return edit[static_cast<std::size_t>(field)]; }
};

// Finds, once, every component that FieldComponents names under form. A
// component that is missing or of another kind means that the window definition
// and the table disagree: the program stops at once with exit status 1 and one
// line on stderr that names the component.
PanelComponents findPanelComponents(const QWidget &form);
