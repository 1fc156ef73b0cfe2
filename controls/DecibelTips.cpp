#include "controls/DecibelTips.h"

#include "controls/FieldComponents.h"
#include "mixer/Driver.h"
#include "mixer/MixerAccess.h"

#include <QAbstractSlider>
#include <QLineEdit>

#include <cstdlib>

namespace
{
constexpr QChar MinusSign(0x2212);

// One slider's tips, for the position it holds.
void showLevel(QAbstractSlider *slider, QLineEdit *edit, const char *control)
{
    const QString text = decibelText(DriverLevelInDecibels(CardNumber, control, slider->value()));
    slider->setToolTip(text);
    slider->setAccessibleDescription(text);
    edit->setToolTip(text);
}
}

QString decibelText(const DecibelLevel &level)
{
    switch (level.kind) {
    case DecibelLevel::Kind::NoScale:
        return {};
    case DecibelLevel::Kind::Muted:
        return QStringLiteral("muted");
    case DecibelLevel::Kind::Gain:
        break;
    }
    // Tenths, half away from zero; what rounds to zero has no sign.
    const std::int32_t tenths = (std::abs(level.hundredths) + 5) / 10;
    const QString sign = tenths == 0 ? QString() : level.hundredths < 0 ? QString(MinusSign) : QStringLiteral("+");
    return sign + QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10) + QStringLiteral(" dB");
}

void ShowLevelsInDecibels(const PanelComponents &components)
{
    // The volumes are the levels with an edit.
    for (const FieldComponent &row : FieldComponents) {
        if (!row.edit)
            continue;
        QAbstractSlider *const slider = components.sliderOf(row.field);
        QLineEdit *const edit = components.editOf(row.field);
        const char *const control = fieldRow(row.field).controlName();
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [slider, edit, control] { showLevel(slider, edit, control); });
        showLevel(slider, edit, control);
    }
}
