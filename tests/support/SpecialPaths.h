// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths where a file is expected but something else is found: the hostile
// ones a program must refuse at once, and awkward names it must handle.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace wh::test {

enum class Special {
    Fifo,
    Device, // a character device that reads zeros for ever
    Folder,
    Socket,
    DanglingLink,
    SparseHuge,  // 4.5 GB of holes: larger than 32-bit offsets reach
    Latin1Name,  // a good file in a folder named with a byte that is not UTF-8
    LongName,    // a good file whose name is 250 bytes long
    UnicodeName, // a good file in a folder named "000000001-Łódź", outside any 8-bit code page
};

struct SpecialCase {
    const char* label;
    Special kind;
    bool hostile; // must be refused; the others must work
};

inline void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.label;
}

// Every kind this system can make, for tables.
std::vector<SpecialCase> specialCases();

// Why this system has no such thing ("" when it has): a table of every kind
// skips the others with it.
std::string missingHere(Special kind);

// Makes the kind inside folder and returns its path. fileName is the name a
// good file would have (its extension decides how a command reads it);
// good is the content for the kinds that hold a real file.
std::filesystem::path makeSpecial(Special kind, const std::filesystem::path& folder,
                                  const std::string& fileName, const std::vector<uint8_t>& good);

} // namespace wh::test
