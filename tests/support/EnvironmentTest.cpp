// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTest>

#include <unistd.h>

// The private folders that every test program runs in.
class EnvironmentTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    void foldersArePrivate_data();
    void foldersArePrivate();
    void foldersGoWithTheEnvironment();
};

namespace
{
// XDG_CONFIG_HOME must stay first, because foldersGoWithTheEnvironment() compares before[0] with
// the new configuration path.
const char *const Variables[] = {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TARVENDOQUIL_DRIVER", "QT_QPA_PLATFORM"};
}

void EnvironmentTest::foldersArePrivate_data()
{
    // The program's main made the environment before anything else: neither the
    // user's profile nor the session's runtime folder.
    QTest::addColumn<QByteArray>("variable");
    // The folder that the variable must stay out of. For user id 1000 the runtime row holds
    // /run/user/1000.
    QTest::addColumn<QString>("usersOwn");
    QTest::newRow("profile") << QByteArray("XDG_CONFIG_HOME") << QDir::homePath() + QStringLiteral("/.config");
    QTest::newRow("runtime") << QByteArray("XDG_RUNTIME_DIR") << QStringLiteral("/run/user/%1").arg(::geteuid());
}

void EnvironmentTest::foldersArePrivate()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, usersOwn);
    const QFileInfo folder(qEnvironmentVariable(variable.constData()));
    QVERIFY(folder.isDir() && folder.isAbsolute());
    // The slash added on both sides makes the user's folder itself count as a match, while a
    // longer name such as /run/user/10001 does not match /run/user/1000.
    QVERIFY2(!(folder.absoluteFilePath() + QLatin1Char('/')).startsWith(usersOwn + QLatin1Char('/')), qPrintable(folder.filePath()));
    QCOMPARE(folder.ownerId(), ::geteuid());
    // Qt and the simulated card take a runtime folder only when no one else may enter it.
    QCOMPARE(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(qEnvironmentVariable("TARVENDOQUIL_DRIVER"), QStringLiteral("simulated"));
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
}

// Sets up a second environment within the program's own. It must take over the variables while it
// lives, and its folders must be gone after the inner block has destroyed it.
void EnvironmentTest::foldersGoWithTheEnvironment()
{
    QByteArrayList before;
    for (const char *const variable : Variables)
        before << qgetenv(variable);

    QString config;
    QString runtime;
    {
        const IsolatedEnvironment environment;
        config = environment.configPath();
        runtime = environment.runtimePath();
        QCOMPARE(qEnvironmentVariable("XDG_CONFIG_HOME"), config);
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), runtime);
        QVERIFY(config != QString::fromLocal8Bit(before[0]));
        QVERIFY(QFileInfo(config).isDir() && QFileInfo(runtime).isDir());
    }
    QVERIFY(!QFileInfo::exists(config));
    QVERIFY(!QFileInfo::exists(runtime));

    // Puts the four saved values back by index, which works because before was filled in the order
    // of Variables. Code that runs later then finds the program's own folders again.
    for (qsizetype i = 0; i < before.size(); ++i)
        qputenv(Variables[i], before[i]);
}

QTEST_GUILESS_MAIN(EnvironmentTest)

#include "EnvironmentTest.moc"
