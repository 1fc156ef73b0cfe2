// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

// alsa-lib prints its own messages on stderr, often several for one failure.
// Once a capture has existed they are routed here instead: while a capture
// exists on a thread, the messages of that thread's alsa-lib calls are
// collected in it, for the one line that reports the failure; at any other
// time they are dropped, since whoever gets an error code reports it.
class AlsaErrorCapture
{
public:
    AlsaErrorCapture();
    ~AlsaErrorCapture();
    AlsaErrorCapture(const AlsaErrorCapture &) = delete;
    AlsaErrorCapture &operator=(const AlsaErrorCapture &) = delete;

    // What alsa-lib said since this capture began, messages joined by "; ".
    const std::string &messages() const { return m_messages; }

private:
    static void collect(const char *file, int line, const char *function, int error, const char *format, ...);

    AlsaErrorCapture *const m_outer;
    std::string m_messages;
};
