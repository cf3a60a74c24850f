// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a process whose wall clock is to run
// SAVEFORGE_CLOCK_SHIFT seconds off, as on a machine whose clock is wrong.
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/time.h>

namespace {

time_t shift() {
    static const time_t seconds = [] {
        const char* text = std::getenv("SAVEFORGE_CLOCK_SHIFT");
        return text ? time_t(std::atoll(text)) : time_t(0);
    }();
    return seconds;
}

using ClockGetTime = int (*)(clockid_t, struct timespec*);

ClockGetTime realClockGetTime() {
    static const auto real = reinterpret_cast<ClockGetTime>(::dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, struct timespec* ts) noexcept {
    const int r = realClockGetTime()(clock, ts);
    if (r == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) ts->tv_sec += shift();
    return r;
}

extern "C" time_t time(time_t* out) noexcept {
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out) *out = ts.tv_sec;
    return ts.tv_sec;
}

extern "C" int gettimeofday(struct timeval* __restrict tv, void* __restrict) noexcept {
    struct timespec ts {};
    const int r = clock_gettime(CLOCK_REALTIME, &ts);
    if (r == 0) *tv = {ts.tv_sec, ts.tv_nsec / 1000};
    return r;
}
