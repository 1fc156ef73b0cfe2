// SPDX-License-Identifier: GPL-2.0-or-later
#include "mixer/alsa/AlsaCardText.h"

#include <alsa/asoundlib.h>

// Builds the text that names a card and the text of a failed opening, which quotes alsa-lib only
// when it said something.
std::string cardText(const AlsaCard &card)
{
    return "card " + std::to_string(card.number()) + ' ' + card.id() + " \"" + card.name() + '"';
}

std::string failureText(const AlsaOpenFailure &failure)
{
    std::string text = snd_strerror(failure.error);
    if (!failure.detail.empty())
        text += " (alsa-lib: " + failure.detail + ')';
    return text;
}
