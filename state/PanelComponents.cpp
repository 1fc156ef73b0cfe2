#include "PanelComponents.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>

namespace
{
template<typename Component>
Component *findComponent(const QWidget &form, const char *name)
{
    Component *const component = form.findChild<Component *>(QLatin1String(name));
    Q_ASSERT_X(component, "findPanelComponents", name);
    return component;
}
}

PanelComponents findPanelComponents(const QWidget &form)
{
    PanelComponents components;
    for (const SettingsField &row : SettingsFields) {
        const auto at = static_cast<std::size_t>(row.field);
        if (row.kind == FieldKind::Level)
            components.slider[at] = findComponent<QAbstractSlider>(form, row.component);
        else
            components.box[at] = findComponent<QCheckBox>(form, row.component);
        if (row.edit)
            components.edit[at] = findComponent<QLineEdit>(form, row.edit);
    }
    return components;
}
