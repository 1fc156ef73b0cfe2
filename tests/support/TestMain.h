#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Gives a test program a profile folder and a runtime folder of its own, so no
// test touches the user's files, and the simulated card, so none touches a real one.
class IsolatedEnvironment
{
public:
    IsolatedEnvironment()
    {
        const QByteArray base = m_dir.path().toLocal8Bit();
        const QByteArray config = base + "/config";
        const QByteArray runtime = base + "/runtime";
        QDir().mkpath(QString::fromLocal8Bit(config));
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        QFile::setPermissions(QString::fromLocal8Bit(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_CONFIG_HOME", config);
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TARVENDOQUIL_DRIVER", "simulated");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but isolated.
#define TARVENDOQUIL_TEST_MAIN_WITH(ApplicationType, TestObject)                                                                \
    int main(int argc, char **argv)                                                                                            \
    {                                                                                                                          \
        const IsolatedEnvironment isolated;                                                                                    \
        ApplicationType app(argc, argv);                                                                                       \
        TestObject testObject;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                             \
        return QTest::qExec(&testObject, argc, argv);                                                                          \
    }

#define TARVENDOQUIL_TEST_MAIN(TestObject) TARVENDOQUIL_TEST_MAIN_WITH(QApplication, TestObject)
#define TARVENDOQUIL_TEST_GUILESS_MAIN(TestObject) TARVENDOQUIL_TEST_MAIN_WITH(QCoreApplication, TestObject)
