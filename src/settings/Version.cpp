// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Version.h"

namespace wh {
const char* saveforgeVersion() {
    return SAVEFORGE_VERSION;
}
} // namespace wh
