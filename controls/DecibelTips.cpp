// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/DecibelTips.h"

#include "controls/FieldComponents.h"
#include "controls/LevelBoxKeys.h"
#include "mixer/Driver.h"
#include "mixer/MixerAccess.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace
{
constexpr QChar MinusSign(0x2212);

// One volume slider's tips. The text of each position is asked of the driver
// once: a step only sets the three texts, and only when they change.
class LevelTips
{
public:
    LevelTips(QAbstractSlider *slider, QLineEdit *edit, const char *control)
        : m_slider(slider)
        , m_edit(edit)
        , m_control(control)
        , m_texts(std::size_t(std::max(0, slider->maximum() - slider->minimum()) + 1))
        , m_keysText(levelBoxKeysText(*slider))
    {
    }

    void show()
    {
        const QString &text = textAt(m_slider->value());
        if (m_shown && text == *m_shown)
            return;
        m_shown = text;
        m_slider->setToolTip(text);
        m_slider->setAccessibleDescription(text);
        m_edit->setToolTip(text);
        // The box also tells how to change the level from it.
        m_edit->setAccessibleDescription(text.isEmpty() ? m_keysText : text + QStringLiteral(". ") + m_keysText);
    }

private:
    const QString &textAt(int value)
    {
        std::optional<QString> &text = m_texts[std::size_t(value - m_slider->minimum())];
        if (!text)
            text = decibelText(DriverLevelInDecibels(CardNumber, m_control, value));
        return *text;
    }

    QAbstractSlider *const m_slider;
    QLineEdit *const m_edit;
    const char *const m_control;
    std::vector<std::optional<QString>> m_texts; // by position; none where not asked yet
    const QString m_keysText;
    std::optional<QString> m_shown; // none before the first show
};
}

QString decibelText(const DecibelLevel &level)
{
    switch (level.kind) {
    case DecibelLevel::Kind::NoScale:
        return {};
    case DecibelLevel::Kind::Muted:
        return QCoreApplication::translate("DecibelTips", "muted");
    case DecibelLevel::Kind::Gain:
        break;
    }
    // Tenths, half away from zero; what rounds to zero has no sign.
    const std::int32_t tenths = (std::abs(level.hundredths) + 5) / 10;
    const QString sign = tenths == 0 ? QString() : level.hundredths < 0 ? QString(MinusSign) : QStringLiteral("+");
    // The locale's digits and decimal sign ("20.0", "20,0"); the sign stays ours.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString magnitude = locale.toString(tenths / 10) + locale.decimalPoint() + locale.toString(tenths % 10);
    return QCoreApplication::translate("DecibelTips", "%1 dB").arg(sign + magnitude);
}

void ShowLevelsInDecibels(const PanelComponents &components)
{
    // The volumes are the levels with an edit.
    for (const FieldComponent &row : FieldComponents) {
        if (!row.edit)
            continue;
        QAbstractSlider *const slider = components.sliderOf(row.field);
        LevelTips tips(slider, components.editOf(row.field), fieldRow(row.field).controlName());
        tips.show();
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [tips = std::move(tips)]() mutable { tips.show(); });
    }
}
