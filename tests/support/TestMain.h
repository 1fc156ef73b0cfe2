#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QByteArrayList>
#include <QMetaMethod>
#include <QTest>

#include <vector>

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

namespace TestMainDetail
{
// QTest options that take the next argument as their value.
inline bool takesValue(const QByteArray &option)
{
    static const QByteArrayList options{"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay", "-iterations", "-median",
                                        "-minimumvalue", "-minimumtotal", "-platform"};
    return options.contains(option);
}

inline bool hasTestFunction(const QObject &object, const QByteArray &name)
{
    const QByteArray function = name.split(':').constFirst(); // "function" or "function:tag"
    const QMetaObject *const meta = object.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).name() == function)
            return true;
    return false;
}
}

// Runs one test object. Function names on the command line that belong to other
// objects are left out; an object that has none of the named ones is skipped.
template<typename TestObject>
int runTestObject(int argc, char **argv)
{
    TestObject testObject;
    std::vector<char *> arguments{argv[0]};
    bool named = false;
    bool kept = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith('-')) {
            arguments.push_back(argv[i]);
            if (TestMainDetail::takesValue(argument) && i + 1 < argc)
                arguments.push_back(argv[++i]);
            continue;
        }
        named = true;
        if (TestMainDetail::hasTestFunction(testObject, argument)) {
            arguments.push_back(argv[i]);
            kept = true;
        }
    }
    if (named && !kept)
        return 0;
    return QTest::qExec(&testObject, int(arguments.size()), arguments.data());
}

// Runs every test object in turn; the status is non-zero when any failed.
template<typename... TestObjects>
int runTestObjects(int argc, char **argv)
{
    int status = 0;
    ((status |= runTestObject<TestObjects>(argc, argv)), ...);
    return status;
}

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but isolated, for one or more test objects.
#define TARVENDOQUIL_TEST_MAIN_WITH(ApplicationType, ...)                                                                      \
    int main(int argc, char **argv)                                                                                            \
    {                                                                                                                          \
        const IsolatedEnvironment isolated;                                                                                    \
        ApplicationType app(argc, argv);                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                             \
        return runTestObjects<__VA_ARGS__>(argc, argv);                                                                        \
    }

#define TARVENDOQUIL_TEST_MAIN(...) TARVENDOQUIL_TEST_MAIN_WITH(QApplication, __VA_ARGS__)
#define TARVENDOQUIL_TEST_GUILESS_MAIN(...) TARVENDOQUIL_TEST_MAIN_WITH(QCoreApplication, __VA_ARGS__)
