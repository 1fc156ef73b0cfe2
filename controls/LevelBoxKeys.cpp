// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/LevelBoxKeys.h"

#include "controls/FieldComponents.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{
// Owned by its box; hands the stepping keys to the box's slider.
class SliderKeys : public QObject
{
public:
    // The box is the QObject parent, so the filter is destroyed with its box and needs no other
    // owner.
    SliderKeys(QLineEdit *box, QAbstractSlider *slider)
        : QObject(box)
        , m_slider(slider)
    {
        // Without this registration the box's events would never reach eventFilter.
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is tested first because the cast to QKeyEvent is valid only for key events;
        // everything else goes on to the box.
        if (event->type() != QEvent::KeyPress || !stepsASlider(static_cast<const QKeyEvent &>(*event).key()))
            return QObject::eventFilter(watched, event);
        // The very key event, so the slider treats it as its own key.
        QCoreApplication::sendEvent(m_slider, event);
        // True ends the delivery here, so the box itself never acts on a stepping key, whether or
        // not the slider moved.
        return true;
    }

private:
    static bool stepsASlider(int key)
    {
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    }

    QAbstractSlider *const m_slider;
};
}

void LetLevelBoxesStepTheirSliders(const PanelComponents &components)
{
    for (const FieldComponent &row : FieldComponents) {
        // EffectDepth is the one slider row without an edit, so it gets no filter.
        if (row.edit)
            new SliderKeys(components.editOf(row.field), components.sliderOf(row.field));
    }
}

QString levelBoxKeysText(const QAbstractSlider &slider)
{
    // The steps are read from the slider at the time of the call, so a text made earlier does not
    // follow a later change of them.
    return QCoreApplication::translate("LevelBoxKeys", "Up and Down change it by %1, Page Up and Page Down by %2")
        .arg(slider.singleStep())
        .arg(slider.pageStep());
}
