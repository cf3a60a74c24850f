#pragma once

// The dialogs that choose the game folder, a saved game or an exported
// character. Each is a thin view over the listing logic beside it.

#include <string>

class QWidget;

namespace wh {

class DiskFileStore;

// Game Location: edits gamePath; true on OK (gamePath then holds the new value).
bool runGameLocationDialog(QWidget* parent, std::string& gamePath);

// Open Saved Game, with its Repair button. True on OK with the game file's
// full path and the save's name as listed.
bool runOpenSavedGameDialog(QWidget* parent, DiskFileStore& store, const std::string& gamePath,
                            std::string& path, std::string& name);

// Open Exported Character. True on OK with the file's full path and the
// character name shown in the list.
bool runOpenExportedCharDialog(QWidget* parent, DiskFileStore& store, const std::string& gamePath,
                               std::string& path, std::string& name);

} // namespace wh
