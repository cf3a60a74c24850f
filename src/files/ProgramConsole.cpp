// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProgramConsole.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace wh {

void useStartingConsole() {
#ifdef _WIN32
    // A redirected stream has a handle of its own, which stays.
    const bool out = GetStdHandle(STD_OUTPUT_HANDLE) == nullptr;
    const bool err = GetStdHandle(STD_ERROR_HANDLE) == nullptr;
    if ((!out && !err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (out && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (err && std::freopen("CONOUT$", "w", stderr)) std::setvbuf(stderr, nullptr, _IONBF, 0);
#endif
}

} // namespace wh
