// SPDX-License-Identifier: GPL-3.0-or-later
// A file named by its path (the editor's FILE argument) is read as the
// pickers would have read it, and shown under the name they would show.

#include "files/OpenedFile.h"
#include "support/Builders.h"
#include "support/FreshFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace wh;

namespace {

struct NameCase {
    const char* label;
    const char* relative; // below a fresh folder; "" names the folder itself
    enum { None, Game, Character, Short } contents;
    const char* exportName;
    bool exported;
    const char* name;
};

class PickerName : public testing::TestWithParam<NameCase> {
protected:
    void SetUp() override {
        root_ = test::makeTempFolder("saveforge-opened-");
        ASSERT_FALSE(root_.empty());
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string put(const NameCase& c) {
        const fs::path p = root_ / test::utf8Path(c.relative);
        if (c.contents == NameCase::None) return p.string();
        fs::create_directories(p.parent_path());
        std::vector<uint8_t> bytes;
        if (c.contents == NameCase::Game) bytes = test::buildSavedGame(test::typicalGame(1, 0));
        if (c.contents == NameCase::Character)
            bytes = test::buildExportedCharacter(test::buildRecord(test::typicalRecord(0)), c.exportName);
        if (c.contents == NameCase::Short) bytes = {'C', 'H', 'R', ' '};
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p.string();
    }

    fs::path root_;
};

TEST_P(PickerName, IsTheNameThePickersShow) {
    const NameCase& c = GetParam();
    const std::string path = put(c);
    DiskFileStore store;
    EXPECT_EQ(isExportedCharacterFile(path), c.exported);
    EXPECT_EQ(pickerNameOf(store, path, c.exported), c.name);
}

const NameCase kNames[] = {
    {"SaveFolder", "save/000000002-Thornwick Road/Wyrmhold.gam", NameCase::Game, "", false, "Thornwick Road"},
    {"SaveFolderWithDoubledSeparator", "save//000000004-Mill Pond/Wyrmhold.gam", NameCase::Game, "", false,
     "Mill Pond"},
    {"FolderWithoutHyphen", "backup/Wyrmhold.gam", NameCase::Game, "", false, "Wyrmhold.gam"},
    {"SaveFolderWithoutName", "save/000000009-/Wyrmhold.gam", NameCase::Game, "", false, "Wyrmhold.gam"},
    {"MissingGame", "save/000000001-Quick Save/Wyrmhold.gam", NameCase::None, "", false, "Quick Save"},
    {"Character", "Characters/odric.chr", NameCase::Character, "Odric", true, "Odric"},
    {"CharacterInCapitals", "Characters/ODRIC.CHR", NameCase::Character, "Odric", true, "Odric"},
    // The game's Latin-1 made UTF-8, as the file names beside it are.
    {"CharacterOutsideAscii", "Characters/elan.chr", NameCase::Character, "\xC9lan", true, "\xC3\x89lan"},
    {"SaveFolderInUtf8", "save/000000011-\xC3\xA9lan \xE2\x9C\xA6 Run/Wyrmhold.gam", NameCase::Game, "",
     false, "\xC3\xA9lan \xE2\x9C\xA6 Run"},
    {"CharacterWithoutName", "Characters/blank.Chr", NameCase::Character, "", true, "blank.Chr"},
    {"CharacterTooShortForAName", "Characters/stub.chr", NameCase::Short, "", true, "stub.chr"},
    {"MissingCharacter", "Characters/gone.chr", NameCase::None, "", true, "gone.chr"},
    {"ChrInsideTheName", "Characters/odric.chr.bak", NameCase::Character, "Odric", false, "odric.chr.bak"},
};
INSTANTIATE_TEST_SUITE_P(OpenedFile, PickerName, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(OpenedFile, NameOfAPathWithoutFolders) {
    DiskFileStore store;
    EXPECT_EQ(pickerNameOf(store, "Wyrmhold.gam", false), "Wyrmhold.gam");
    EXPECT_EQ(pickerNameOf(store, "000000003-Dusk/Wyrmhold.gam", false), "Dusk");
    EXPECT_FALSE(isExportedCharacterFile("chr"));
    EXPECT_TRUE(isExportedCharacterFile(".chr"));
}

} // namespace
