// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/PanelComponents.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/IsolatedEnvironment.h"
#include "ui_UnitVolume.h"

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <QTest>

#include <cstdio>

// Finding the components that show the record's fields in the window definition.
class PanelComponentsTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    PanelComponentsTest();

private Q_SLOTS:
    void aComponentMissingStopsTheProgram_data();
    void aComponentMissingStopsTheProgram();
};

// Each case builds the window definition, takes one component out or puts one
// of another kind in its place, and looks for the components in a child process,
// as the window does when it is built.
PanelComponentsTest::PanelComponentsTest()
{
    // The window's definition with one component taken out, or put back as
    // another class: arguments component (empty: none) and replacement.
    runChildWhenAsked({{"findTheComponents", [](const QStringList &arguments) {
                            const QString component = arguments.value(0);
                            const QString replacement = arguments.value(1);
                            QWidget form;
                            Ui::FormVolume definition;
                            definition.setupUi(&form);
                            if (!component.isEmpty()) {
                                delete form.findChild<QWidget *>(component);
                                QWidget *const stranger = replacement == QLatin1String("QLabel") ? static_cast<QWidget *>(new QLabel(&form))
                                    : replacement == QLatin1String("QCheckBox")                   ? new QCheckBox(&form)
                                                                                                  : nullptr;
                                if (stranger)
                                    stranger->setObjectName(component);
                            }
                            findPanelComponents(form);
                            std::puts("found");
                        }}});
}

void PanelComponentsTest::aComponentMissingStopsTheProgram_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("replacement"); // the kind put in its place; empty: none
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("the whole definition") << QString() << QString() << 0 << QByteArray();
    QTest::newRow("a slider missing") << "TrackBarWLFE" << QString() << 1
                                      << QByteArray("tarvendoquil: the window's component \"TrackBarWLFE\" is missing\n");
    QTest::newRow("an edit missing") << "EditCDL" << QString() << 1
                                     << QByteArray("tarvendoquil: the window's component \"EditCDL\" is missing\n");
    QTest::newRow("a link box missing") << "CheckBoxWRearB" << QString() << 1
                                        << QByteArray("tarvendoquil: the window's component \"CheckBoxWRearB\" is missing\n");
    QTest::newRow("a label for a box")
        << "CheckBoxMasterB" << "QLabel" << 1
        << QByteArray("tarvendoquil: the window's component \"CheckBoxMasterB\" is a QLabel, not a QCheckBox\n");
    QTest::newRow("a box for a slider")
        << "TrackBarCDR" << "QCheckBox" << 1
        << QByteArray("tarvendoquil: the window's component \"TrackBarCDR\" is a QCheckBox, not a QAbstractSlider\n");
    QTest::newRow("a label for an edit")
        << "EditWCenter" << "QLabel" << 1
        << QByteArray("tarvendoquil: the window's component \"EditWCenter\" is a QLabel, not a QLineEdit\n");
}

void PanelComponentsTest::aComponentMissingStopsTheProgram()
{
    QFETCH(QString, component);
    QFETCH(QString, replacement);
    QFETCH(int, status);
    QFETCH(QByteArray, err);

    const ChildResult child = runInChild("findTheComponents", {component, replacement});
    QVERIFY(child.exited);
    QCOMPARE(child.status, status);
    QCOMPARE(child.err, err);
    // Stopped at once: nothing after the search ran.
    QCOMPARE(child.out, QByteArray(status == 0 ? "found\n" : ""));
}

QTEST_MAIN(PanelComponentsTest)

#include "PanelComponentsTest.moc"
