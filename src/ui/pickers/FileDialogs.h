// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs that choose the game folder, a saved game or an exported
// character. Each is a thin view over the listing logic beside it.

#include <functional>
#include <string>

class QWidget;

namespace wh {

class DiskFileStore;

// Game Location: edits gamePath; true on OK (gamePath then holds the new value).
bool runGameLocationDialog(QWidget* parent, std::string& gamePath);

// Around a repair of the picker's chosen file: `before` may refuse it (the
// repair then does nothing), `after` learns whether the file was rewritten.
struct RepairHooks {
    std::function<bool(const std::string& path)> before;
    std::function<void(const std::string& path, bool repaired)> after;
};

// Open Saved Game, with its Repair button. True on OK with the game file's
// full path and the save's name as listed.
bool runOpenSavedGameDialog(QWidget* parent, DiskFileStore& store, const std::string& gamePath,
                            std::string& path, std::string& name, const RepairHooks& hooks = {});

// Open Exported Character, or the same list under another title (an
// import's). True on OK with the file's full path and the character name
// shown in the list, in UTF-8 as the names of files are.
bool runOpenExportedCharDialog(QWidget* parent, DiskFileStore& store, const std::string& gamePath,
                               std::string& path, std::string& name, const char* title = nullptr);

} // namespace wh
