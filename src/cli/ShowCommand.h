#pragma once

#include "model/CharacterEditState.h"

#include <QJsonObject>

namespace wh::cli {

// The edit state as `show` prints it, which `diff` compares and
// `set --from` reads back.
QJsonObject stateJson(const CharacterEditState& state, bool savedGame);

} // namespace wh::cli
