// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaErrorCapture.h"

#include "mixer/alsa/AlsaErrorText.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

namespace
{
// alsa-lib's handler takes no context of its own, so the capture it reports
// to can only be found through the thread it runs on.
thread_local AlsaErrorCapture *currentCapture = nullptr;
}

AlsaErrorCapture::AlsaErrorCapture()
    : m_outer(currentCapture)
{
    snd_lib_error_set_handler(&AlsaErrorCapture::collect);
    currentCapture = this;
}

AlsaErrorCapture::~AlsaErrorCapture()
{
    currentCapture = m_outer;
}

void AlsaErrorCapture::collect(const char * /*file*/, int /*line*/, const char * /*function*/, int error, const char *format, ...)
{
    AlsaErrorCapture *const capture = currentCapture;
    if (!capture)
        return;
    char text[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string &messages = capture->m_messages;
    if (!messages.empty())
        messages += "; ";
    messages += text;
    // As alsa-lib's own printing does: a system error's text after the message.
    if (error != 0)
        messages += std::string(": ") + alsaErrorText(error);
}
