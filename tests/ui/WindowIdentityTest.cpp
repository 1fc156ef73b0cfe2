// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/simulated/SimulatedDriver.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/SimulatedTestCard.h"
#include "ui/UnitVolume.h"

#include <QAccessible>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// What a screen reader and the desktop learn of the window: a plain name for
// every component, none twice, and the window icon in both densities.
class WindowIdentityTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void accessibleNames();
    void windowIcon();
    void captionNamesASimulatedCard_data();
    void captionNamesASimulatedCard();
};

namespace
{
QString accessibleName(QObject *object)
{
    const QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}
}

void WindowIdentityTest::accessibleNames()
{
    const PanelFixture fixture;
    TFormVolume &form = *fixture.form;
    QCOMPARE(accessibleName(&form), QStringLiteral("Creative SBLive 5.1 Tarvendoquil"));

    // Every component of the definition, and the menu's items as a screen reader meets them.
    std::map<QString, QString> owners{{accessibleName(&form), form.objectName()}};
    const auto take = [&owners](const QString &name, const QString &owner) {
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(owner + " has no name"));
        const auto [place, added] = owners.emplace(name, owner);
        QVERIFY2(added, qPrintable(owner + " has the name of " + place->second + ": " + name));
    };
    int components = 0;
    for (QWidget *const component : form.findChildren<QWidget *>()) {
        if (component->objectName().isEmpty() || component->objectName().startsWith(QLatin1String("qt_")))
            continue; // Qt's own parts of a component
        ++components;
        take(accessibleName(component), component->objectName());
    }
    QCOMPARE(components, 46); // 13 sliders, 12 edits, 12 boxes, 5 groups, 2 labels, the text area, the menu
    QAccessibleInterface *const menu = QAccessible::queryAccessibleInterface(form.MenuVolume);
    QCOMPARE(menu->childCount(), 2);
    for (int i = 0; i < menu->childCount(); ++i)
        take(menu->child(i)->text(QAccessible::Name), QStringLiteral("menu item %1").arg(i));
}

// 32 px as drawn, and 64 px with every pixel doubled, not smoothed.
void WindowIdentityTest::windowIcon()
{
    const PanelFixture fixture;
    const QIcon icon = fixture.form->windowIcon();
    const QImage small = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage large = icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(small.size(), QSize(32, 32));
    QCOMPARE(large.size(), QSize(64, 64)); // a QIcon never scales a picture up
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (large.pixel(x, y) != small.pixel(x / 2, y / 2))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the 64-px icon differs").arg(x).arg(y)));
}

void WindowIdentityTest::captionNamesASimulatedCard_data()
{
    QTest::addColumn<bool>("simulated");
    QTest::addColumn<QString>("caption");
    QTest::newRow("simulated card") << true << QStringLiteral("Creative SBLive 5.1 Tarvendoquil (simulated card)");
    QTest::newRow("a real card's driver") << false << QStringLiteral("Creative SBLive 5.1 Tarvendoquil");
}

void WindowIdentityTest::captionNamesASimulatedCard()
{
    QFETCH(bool, simulated);
    QFETCH(QString, caption);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The recording driver passes the simulated card's nature on, or serves scripted values as a real card.
    const PanelFixture fixture = simulated
        ? PanelFixture(std::make_unique<SimulatedDriver>(SimulatedTestVersion, folder.filePath(QStringLiteral("tarvendoquil/simulated-card"))))
        : PanelFixture();
    QCOMPARE(fixture.form->windowTitle(), caption);
    QCOMPARE(accessibleName(fixture.form.get()), caption);
}

QTEST_MAIN(WindowIdentityTest)

#include "WindowIdentityTest.moc"
