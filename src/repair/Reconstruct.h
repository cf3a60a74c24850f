#pragma once

#include "model/FileStore.h"
#include "model/Messages.h"

#include "format/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wh {

// Where the copy of a game file goes before it is rebuilt: the extension
// replaced by ".bak", or ".bak" appended when the file name has no dot.
std::string backupPathFor(const std::string& gameFilePath);

// Rebuilds a damaged saved game in place: asks first, writes the backup,
// re-lays every party record out canonically and re-packs the rest. Each
// mended discrepancy is shown as it is found; after any error the game file
// is left as it was (the backup stays). True only when the file was rewritten.
// The rebuilt image of a saved game, with each mended discrepancy shown as
// it is found; nothing when the walk refuses (its error has been shown).
// Asks nothing and touches no file.
std::optional<std::vector<uint8_t>> reconstructImage(Bytes source, Messages& messages);

bool reconstructSavedGame(const std::string& gameFilePath, FileStore& files, Messages& messages);

} // namespace wh
