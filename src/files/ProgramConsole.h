// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wh {

// A Windows GUI program starts without a console, so what it prints is lost:
// standard output and error then go to the console of the program that
// started it, when it has one and they are not redirected. Elsewhere nothing.
void useStartingConsole();

} // namespace wh
