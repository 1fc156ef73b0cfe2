// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaErrorText.h"

#include "system/StderrLine.h"

#include <alsa/asoundlib.h>

// Treats 19 and -19 alike as errno values; magnitudes from SND_ERROR_BEGIN up go to
// snd_strerror().
const char *alsaErrorText(int error)
{
    const int code = error < 0 ? -error : error;
    return code < SND_ERROR_BEGIN ? errorText(code) : snd_strerror(error);
}
