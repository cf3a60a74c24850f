// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the commands read the files they are given: the layout check before
// anything looks inside, and the one read the check and the document share.

#include "files/DiskFileStore.h"
#include "format/Bytes.h"
#include "model/CWHEditDoc.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wh::cli {

// "-" names standard input: read once, whichever reads ask for it.
bool isInput(const std::string& path);
// Standard input's bytes, or nothing with the reason printed.
std::optional<std::vector<uint8_t>> inputBytes();

// Files ending in ".chr" (any case) are exported characters; everything
// else is taken for a saved game. Standard input is an exported character
// when it holds one and no saved game.
bool isExportedCharacterPath(const std::string& path);

// True when path is a folder; otherwise false, with the reason printed
// ("saveforge-cli: PATH: Unable to open the folder (REASON).").
bool checkFolder(const std::string& path);

// Reads a file and checks its layout before anything looks inside. On
// failure the reason has been printed (prefixed by the path) and the result
// is empty.
// identity, when given, gets the store's identity of what was read.
std::optional<std::vector<uint8_t>> readCheckedFile(const std::string& path, bool exported,
                                                    std::optional<FileIdentity>* identity = nullptr);

// The disk, except that the one file handed to hold() is read from memory,
// once: the layout check and the document then share a single read.
class ReadOnceStore : public DiskFileStore {
public:
    void hold(std::string path, std::vector<uint8_t> bytes, std::optional<FileIdentity> identity);
    bool readFile(const std::string& path, std::vector<uint8_t>& out) override;
    std::optional<FileIdentity> lastReadIdentity() const override;

private:
    std::optional<std::pair<std::string, std::vector<uint8_t>>> held_;
    std::optional<FileIdentity> heldIdentity_;
    bool servedHeld_ = false;
};

// Opens a file into the document as the editor's open commands do, after
// the layout check; files is the document's store. False when it did not
// open (the reason is printed).
bool openDocument(CWHEditDoc& doc, ReadOnceStore& files, const std::string& path);

} // namespace wh::cli
