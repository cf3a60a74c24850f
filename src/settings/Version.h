// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wh {
// The program's version, from the build.
const char* saveforgeVersion();
} // namespace wh
