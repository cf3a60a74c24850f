// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TimeText.h"

#include <climits>
#include <cstdio>

namespace wh {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
constexpr int64_t kFirst = -62135596800;
constexpr int64_t kLast = 253402300799;

// Days since 1970-01-01 to the proleptic Gregorian date, by 400-year eras.
void civilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    days += 719468; // from 0000-03-01
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153; // March is 0
    day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2);
}

} // namespace

bool utcTimeOf(int64_t secondsSince1970, UtcTime& out) {
    int64_t days = secondsSince1970 / kSecondsPerDay;
    int64_t rest = secondsSince1970 % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    UtcTime t;
    civilFromDays(days, t.year, t.month, t.day);
    if (t.year - 1900 > INT_MAX || t.year - 1900 < INT_MIN) return false;
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    out = t;
    return true;
}

std::string isoDateTimeUtc(int64_t secondsSince1970) {
    UtcTime t;
    if (secondsSince1970 < kFirst || secondsSince1970 > kLast || !utcTimeOf(secondsSince1970, t)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", int(t.year), t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

} // namespace wh
