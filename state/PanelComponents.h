#pragma once

#include "SettingsFields.h"

#include <array>

class QAbstractSlider;
class QCheckBox;
class QLineEdit;
class QWidget;

// The window's components per record field, found once by the names of the
// field table. A field has either a slider (levels) or a box (switches, links);
// edit is set only for sliders that have one.
struct PanelComponents {
    std::array<QAbstractSlider *, FieldCount> slider{};
    std::array<QCheckBox *, FieldCount> box{};
    std::array<QLineEdit *, FieldCount> edit{};

    QAbstractSlider *sliderOf(Field field) const { return slider[static_cast<std::size_t>(field)]; }
    QCheckBox *boxOf(Field field) const { return box[static_cast<std::size_t>(field)]; }
    QLineEdit *editOf(Field field) const { return edit[static_cast<std::size_t>(field)]; }
};

// Every component must exist under form with its field table name.
PanelComponents findPanelComponents(const QWidget &form);
