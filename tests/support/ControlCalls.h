// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "mixer/Driver.h"
#include "mixer/MixerAccess.h"

#include <cstdint>

// One value of the control of that name on card 0, straight at the driver
// boundary: the lookup, then the read or the write. The driver's own result.
inline std::int32_t readValue(DriverInterface &driver, const char *name, std::int32_t index)
{
    return driver.getValue(CardNumber, driver.findControl(CardNumber, name, 0), index);
}

inline std::int32_t writeValue(DriverInterface &driver, const char *name, std::int32_t index, std::int32_t value)
{
    return driver.setValue(CardNumber, driver.findControl(CardNumber, name, 0), value, index);
}
