// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/DisplayOpening.h"

#include "system/StderrLine.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{
// One message of Qt's, kept with what its handler needs to print it later.
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

// Qt hands its messages to a plain function, so what it says while the display
// is being opened is held here, for that time only.
struct Opening {
    std::mutex mutex;
    bool holding = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

Opening &opening()
{
    static Opening state;
    return state;
}

// What Qt gave as its reasons: its warnings, else the first sentence of its
// fatal message (the rest of which is advice for another kind of failure).
QString reasonFrom(const std::vector<HeldMessage> &held, const QString &fatal)
{
    QStringList reasons;
    for (const HeldMessage &message : held)
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg)
            if (const QString text = message.text.trimmed(); !text.isEmpty())
                reasons.append(text);
    if (reasons.isEmpty())
        reasons.append(fatal.section(QLatin1String(". "), 0, 0).trimmed());
    return reasons.join(QLatin1String("; "));
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Opening &state = opening();
    std::unique_lock lock(state.mutex);
    if (!state.holding) {
        lock.unlock();
        state.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        sayLine("cannot open the display: " + reasonFrom(state.held, text).toLocal8Bit());
        std::fflush(nullptr);
        // Qt is half built: end without running any destructor.
        std::_Exit(1);
    }
    state.held.push_back({type, context.file, context.line, context.function, context.category, text});
}

void passOnHeldMessages()
{
    Opening &state = opening();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(state.mutex);
        qInstallMessageHandler(state.previous);
        state.holding = false;
        held.swap(state.held);
    }
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        state.previous(message.type, context, message.text);
    }
}
}

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv)
{
    {
        Opening &state = opening();
        const std::lock_guard lock(state.mutex);
        state.holding = true;
        state.previous = qInstallMessageHandler(holdMessage);
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    passOnHeldMessages();
    return application;
}
