// Writes the largest saved game the editor can hold to the given path; with
// --typical, a small one (six members, three others) to tell the editor's
// fixed memory from what grows with the file.
#include "MaximalGame.h"

#include "support/Builders.h"

#include <cstring>

#include <cstdio>

int main(int argc, char** argv) {
    const bool typical = argc == 3 && std::strcmp(argv[1], "--typical") == 0;
    if (argc != 2 && !typical) {
        std::fprintf(stderr, "usage: make_maximal [--typical] FILE\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    const std::vector<uint8_t> bytes =
        typical ? wh::test::buildSavedGame(wh::test::typicalGame(6, 3)) : wh::bench::maximalSavedGame();
    std::FILE* f = std::fopen(path, "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::perror(path);
        return 1;
    }
    return 0;
}
