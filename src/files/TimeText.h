// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace wh {

// A moment as the calendar and the clock in UTC show it.
struct UtcTime {
    int64_t year = 1970;
    int month = 1, day = 1; // 1-based
    int hour = 0, minute = 0, second = 0;
};

// seconds since 1970 in the proleptic Gregorian calendar; false, as the C
// library's gmtime, for a year too far off for an int to count from 1900.
bool utcTimeOf(int64_t secondsSince1970, UtcTime& out);

// Seconds since 1970 UTC as ISO 8601, "2024-02-29T23:59:59Z"; empty outside
// the years 1 to 9999, which that form cannot write.
std::string isoDateTimeUtc(int64_t secondsSince1970);

} // namespace wh
