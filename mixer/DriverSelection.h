#pragma once

#include "Driver.h"

#include <memory>

// The backend that TARVENDOQUIL_DRIVER asks for: "alsa", "simulated", or, when
// unset, ALSA if it reports a card and the simulated card otherwise. An unknown
// value gives nullptr after one line on stderr; the caller then ends with status 2.
std::unique_ptr<DriverInterface> createDriverFromEnvironment();
