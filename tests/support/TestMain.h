#pragma once

#include "tests/support/IsolatedEnvironment.h"

#include <QByteArrayList>
#include <QMetaMethod>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace TestMainDetail
{
// QTest options that take the next argument as their value.
inline bool takesValue(const QByteArray &option)
{
    static const QByteArrayList options{"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay", "-iterations", "-median",
                                        "-minimumvalue", "-minimumtotal", "-platform"};
    return options.contains(option);
}

// What Qt Test runs as a test function: a private slot without arguments that
// is neither a fixture nor a data function.
inline bool isTestFunction(const QMetaMethod &method)
{
    if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private || method.parameterCount() != 0)
        return false;
    const QByteArray name = method.name();
    static const QByteArrayList fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    return !name.endsWith("_data") && !fixtures.contains(name);
}

// name is "function" or "function:tag".
inline bool hasTestFunction(const QMetaObject &object, const QByteArray &name)
{
    const QByteArray function = name.split(':').constFirst();
    for (int i = object.methodOffset(); i < object.methodCount(); ++i)
        if (isTestFunction(object.method(i)) && object.method(i).name() == function)
            return true;
    return false;
}

// The program's arguments apart: its name and the options with their values,
// and the test function names.
struct CommandLine {
    std::vector<char *> options;
    std::vector<char *> functions;
};

inline CommandLine splitCommandLine(int argc, char **argv)
{
    CommandLine line{{argv[0]}, {}};
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!argument.startsWith('-')) {
            line.functions.push_back(argv[i]);
            continue;
        }
        line.options.push_back(argv[i]);
        if (takesValue(argument) && i + 1 < argc)
            line.options.push_back(argv[++i]);
    }
    return line;
}

// Runs one test object. Function names on the command line that belong to other
// objects are left out; an object that has none of the named ones is not run.
template<typename TestObject>
int runTestObject(const CommandLine &line)
{
    std::vector<char *> arguments = line.options;
    for (char *const function : line.functions)
        if (hasTestFunction(TestObject::staticMetaObject, function))
            arguments.push_back(function);
    if (!line.functions.empty() && arguments.size() == line.options.size())
        return 0;
    TestObject testObject;
    return QTest::qExec(&testObject, int(arguments.size()), arguments.data());
}
}

// Runs every test object in turn; the status is non-zero when any failed. A
// function name that no object has fails the run before anything runs, as Qt
// Test's own runner does.
template<typename... TestObjects>
int runTestObjects(int argc, char **argv)
{
    const TestMainDetail::CommandLine line = TestMainDetail::splitCommandLine(argc, argv);
    const std::array<const QMetaObject *, sizeof...(TestObjects)> objects{&TestObjects::staticMetaObject...};
    bool unknown = false;
    for (const char *const function : line.functions) {
        const auto hasIt = [function](const QMetaObject *object) { return TestMainDetail::hasTestFunction(*object, function); };
        if (std::none_of(objects.begin(), objects.end(), hasIt)) {
            std::fprintf(stderr, "Unknown test function: '%s'.\n", function);
            unknown = true;
        }
    }
    if (unknown)
        return 1;
    int status = 0;
    ((status |= TestMainDetail::runTestObject<TestObjects>(line)), ...);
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
