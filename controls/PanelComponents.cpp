// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/PanelComponents.h"

#include "controls/FieldComponents.h"
#include "system/StderrLine.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace
{
// Callers rely on this not returning: findComponent uses its pointers after the checks without
// another test.
[[noreturn]] void failOnComponent(const char *name, const char *problem)
{
    sayLine("the window's component \"" + std::string(name) + "\" " + problem);
    // A null stream flushes all open output streams, so the line is out before the program ends.
    std::fflush(nullptr);
    std::exit(1);
}

// Gives a pointer that is never null: a name not found or an object of another class ends the
// program.
template<typename Component>
Component *findComponent(const QHash<QString, QObject *> &byName, const char *name)
{
    // An absent name yields a null pointer here, which the next test catches.
    QObject *const object = byName.value(QLatin1String(name));
    if (!object)
        failOnComponent(name, "is missing");
    Component *const component = qobject_cast<Component *>(object);
    if (!component) {
        // For example "is a QLineEdit, not a QCheckBox", with the object's actual class first.
        const QByteArray problem = QByteArrayLiteral("is a ") + object->metaObject()->className() + ", not a "
            + Component::staticMetaObject.className();
        failOnComponent(name, problem.constData());
    }
    return component;
}
}

PanelComponents findPanelComponents(const QWidget &form)
{
    // One walk over the window's objects instead of one search per name.
    QHash<QString, QObject *> byName;
    // The search covers all descendants, not just direct children. Where two objects share a name,
    // the later one replaces the earlier in the hash.
    for (QObject *const object : form.findChildren<QObject *>())
        byName.insert(object->objectName(), object);

    PanelComponents components;
    for (const FieldComponent &row : FieldComponents) {
        const auto at = static_cast<std::size_t>(row.field);
        // The kind in SettingsFields decides which array is filled; the other keeps its null for
        // this field, so sliderOf and boxOf must be called according to kind.
        if (fieldRow(row.field).kind == FieldKind::Level)
            components.slider[at] = findComponent<QAbstractSlider>(byName, row.component);
        else
            components.box[at] = findComponent<QCheckBox>(byName, row.component);
        if (row.edit)
            components.edit[at] = findComponent<QLineEdit>(byName, row.edit);
    }
    return components;
}
