// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/CoreText.h"
#include "model/CWHEditDoc.h"
#include "model/FileStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wh {

// Moving characters between games: a party member written out as an
// exported character, and a saved game copied into a new numbered save.
// The editor's menu and the command line both call these.

// Why an export has no header to start from, and how to get one. Word for word.
inline constexpr const char* kNoExportModel = QT_TRANSLATE_NOOP(
    "wh::CoreText",
    "There is no exported character to take the header from. Part of an exported character's "
    "header is written by the game and not described anywhere, so the editor copies it from a file "
    "the game wrote rather than make it up. Export any character from the game once (it goes to "
    "the game's Characters folder), then export again.");

// The game folder a file lies in, with one trailing separator: the folder
// above save/ or mpsave/ for a saved game (FOLDER/save/NNNNNNNNN-NAME/FILE),
// the folder above Characters/ for an exported character. Empty when the
// file lies in no such place.
std::string gameFolderOf(const std::string& file);

// The exported character an export takes its header from, and what was
// passed over to find it.
struct ExportModel {
    ExportModel() = default;
    // A model named outright (--model, a file picked) passes nothing over.
    ExportModel(std::string file) : path(std::move(file)) {}

    std::string path; // empty when there is none
    // One note per damaged file passed over, saying which and why.
    std::vector<std::string> notes;
};

// The first "*.chr" file of folder in the exported-character picker's order
// (the name lower-cased, then as on disk) that can give its header: one
// damaged file must not stop every export while good ones are there.
ExportModel firstExportedCharacter(FileStore& store, const std::string& folder);

// "NAME.chr" for a character's name as the party buttons show it, the name's
// Latin-1 in UTF-8 as file names are kept, with the characters a file name
// cannot hold replaced by '_'.
std::string exportFileName(const std::string& characterName);

// Writes member i of the open document (as it is in the document: commit
// first to include the form's edits) to out as an exported character, the
// header taken from the exported character at model.path; model's notes are
// told first. An existing out is replaced only after the Overwrite question
// (default No), through the document's store, so it is kept first as every
// save keeps it. Every refusal and failure is told through the document's
// messages; true when out was written.
bool exportCharacter(CWHEditDoc& doc, int i, const std::string& out, const ExportModel& model);

// Why name cannot be a save's name ("" when it can): empty, a character no
// folder name of the game's platform may hold, or too long.
std::string saveNameRefusal(const std::string& name);

// The number a new save in kindFolder (a save or mpsave folder) takes: the
// highest save number there plus 1, the numbers read as the saved-game
// picker reads them. Nothing when no nine-digit number is left.
std::optional<uint32_t> nextSaveNumber(FileStore& store, const std::string& kindFolder);

// Save As New Game: the open saved game, with its pending edits, written to
// a new folder NNNNNNNNN-NAME beside its own, with every other file of its
// folder copied along; the document then has the new file open. The source
// is not touched; on failure nothing new is left behind. newPath gets the
// new game file's path. Refusals are told through the document's messages.
bool saveAsNewGame(CWHEditDoc& doc, const std::string& name, std::string& newPath);

} // namespace wh
