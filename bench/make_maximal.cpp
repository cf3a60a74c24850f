// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the largest saved game the editor can hold to the given path; with
// --typical, a small one (six members, three others) to tell the editor's
// fixed memory from what grows with the file. With --save-folders, a game
// folder whose save/ holds COUNT player-named save folders, each with a
// typical game (hard links of one file: the listing never opens them).
#include "MaximalGame.h"
#include "support/Builders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::perror(path.c_str());
        return false;
    }
    return true;
}

// Names as players give them: a few recur (the quick and auto saves, a
// place saved at twice), in mixed case, so the sort meets ties.
std::string saveName(int i) {
    static const char* const places[] = {
        "Thornwick Road", "before the ferry", "Fenmarch",        "old mill",
        "Ysolde's tower", "LAST STAND",       "Brannoch's camp", "Cragmoor gate",
        "after the duel", "Sable Hollow",     "the long stair",
    };
    if (i % 50 == 0) return "Quick Save";
    if (i % 50 == 1) return "Auto Save";
    const std::string place = places[i % (sizeof places / sizeof *places)];
    return i % 7 == 0 ? place : place + " " + std::to_string(i);
}

int saveFolders(int count, const std::filesystem::path& game) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(game / "save", error);
    const std::string typical = (game / "typical.gam").string();
    if (error || !writeFile(typical, wh::test::buildSavedGame(wh::test::typicalGame(6, 3)))) return 1;
    for (int i = 1; i <= count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%09d-", i);
        const fs::path folder = game / "save" / (number + saveName(i));
        fs::create_directory(folder, error);
        if (!error) fs::create_hard_link(typical, folder / "Wyrmhold.gam", error);
        if (error) {
            std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.message().c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--save-folders") == 0)
        return saveFolders(std::atoi(argv[2]), argv[3]);
    const bool typical = argc == 3 && std::strcmp(argv[1], "--typical") == 0;
    if (argc != 2 && !typical) {
        std::fprintf(stderr, "usage: make_maximal [--typical] FILE | --save-folders COUNT GAMEFOLDER\n");
        return 2;
    }
    const std::vector<uint8_t> bytes =
        typical ? wh::test::buildSavedGame(wh::test::typicalGame(6, 3)) : wh::bench::maximalSavedGame();
    return writeFile(argv[argc - 1], bytes) ? 0 : 1;
}
