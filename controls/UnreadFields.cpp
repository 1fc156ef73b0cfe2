// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/UnreadFields.h"

#include <QStringList>

QString unreadControls(const FieldSet &unread)
{
    QStringList controls;
    for (const SettingsField &row : SettingsFields) {
        // A field without a control has no name to tell, so it is passed over even when its bit is
        // set.
        if (!unread.test(static_cast<std::size_t>(row.field)) || !row.control)
            continue;
        const QString control = QLatin1Char('"') + QLatin1StringView(row.controlName()) + QLatin1Char('"');
        // Several fields may share one control; the first of them decides its place in the text.
        if (!controls.contains(control))
            controls.append(control);
    }
    return controls.join(QStringLiteral(", "));
}
