// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/Bytes.h"
#include "model/FileStore.h"
#include "model/Messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wh {

// Where the copy of a game file goes before it is rebuilt: the extension
// replaced by ".bak", or ".bak" appended when the file name has no dot.
std::string backupPathFor(const std::string& gameFilePath);

// What the walk came to: the rebuilt image and each discrepancy it mended,
// in the order it found them ("Mismatch in count of known spells --
// repaired."), or why it cannot repair.
struct Reconstruction {
    struct Refusal {
        std::string text;
        std::string title; // the box's
    };
    std::vector<uint8_t> image;
    std::vector<std::string> mends;
    std::optional<Refusal> refusal;
    explicit operator bool() const { return !refusal; }
};

// The title the mends are shown under.
extern const char* const kReconstructReportTitle;

// The rebuilt image of a saved game. Asks nothing, shows nothing and
// touches no file.
Reconstruction reconstructImage(Bytes source);

// The mends as reports, then the refusal as an error, as the editor shows them.
void showReconstruction(const Reconstruction& result, Messages& messages);

// Rebuilds a damaged saved game in place: asks first, writes the backup,
// re-lays every party record out canonically and re-packs the rest, and
// shows what it mended. After any error the game file is left as it was
// (the backup stays). True only when the file was rewritten.
bool reconstructSavedGame(const std::string& gameFilePath, FileStore& files, Messages& messages);

} // namespace wh
