#include "settings/Version.h"

namespace wh {
const char* saveforgeVersion() { return SAVEFORGE_VERSION; }
} // namespace wh
