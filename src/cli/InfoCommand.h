#pragma once

#include "format/Bytes.h"

#include <QJsonObject>

namespace wh::cli {

// The layout `info` prints, of an image that passed its layout check; `diff`
// compares these too.
QJsonObject savedGameInfo(Bytes image);
QJsonObject exportedCharacterInfo(Bytes image);

} // namespace wh::cli
