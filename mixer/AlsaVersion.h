#pragma once

#include <cstdint>
#include <string_view>

// A dotted version ("1.2.8") as the driver reports versions: major * 100 + minor,
// so 1.2.8 gives 102 and reads "1.02". Text that is no version gives 0.
std::int32_t driverVersionFromText(std::string_view text);

// The run-time version of alsa-lib in that form.
std::int32_t alsaLibraryVersion();
