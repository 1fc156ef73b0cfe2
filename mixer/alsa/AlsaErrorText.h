// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What an alsa-lib error code means, in English in every locale: alsa-lib's
// own text for its codes, and for an errno value the C locale's text, where
// snd_strerror() would give strerror()'s, in the desktop's language.
const char *alsaErrorText(int error);
