// Placeholders for the dialog commands not built yet; each is removed from
// here when its dialog lands.
#include "ui/EditCommands.h"

namespace wh {


} // namespace wh
