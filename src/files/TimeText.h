// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace wh {

// Seconds since 1970 UTC as ISO 8601, "2024-02-29T23:59:59Z"; empty outside
// the years 1 to 9999, which that form cannot write.
std::string isoDateTimeUtc(int64_t secondsSince1970);

} // namespace wh
