/*
 * Indexes the form's descendants by object name, then lets each field table row pick its widgets,
 * cast to the class its kind calls for.
 */
#include "PanelComponents.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>

namespace
{
template<typename Component>
Component *findComponent(const QHash<QString, QObject *> &byName, const char *name)
{
    Component *const component = qobject_cast<Component *>(byName.value(QLatin1String(name)));
    // A null means either no object of that name or one of another class; builds without
    // assertions hand it on to the caller.
    Q_ASSERT_X(component, "findPanelComponents", name);
    return component;
}
}

PanelComponents findPanelComponents(const QWidget &form)
{
    // One walk over the window's objects instead of one search per name.
    QHash<QString, QObject *> byName;
    // Nameless objects share the empty key, and of objects with the same name the last inserted
    // wins.
    for (QObject *const object : form.findChildren<QObject *>())
        byName.insert(object->objectName(), object);

    PanelComponents components;
    for (const SettingsField &row : SettingsFields) {
        const auto at = static_cast<std::size_t>(row.field);
        if (row.kind == FieldKind::Level)
            components.slider[at] = findComponent<QAbstractSlider>(byName, row.component);
        else
            components.box[at] = findComponent<QCheckBox>(byName, row.component);
        if (row.edit)
            components.edit[at] = findComponent<QLineEdit>(byName, row.edit);
    }
    return components;
}
