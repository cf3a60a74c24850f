// Writes the largest saved game the editor can hold to the given path.
#include "MaximalGame.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_maximal FILE\n");
        return 2;
    }
    const std::vector<uint8_t> bytes = wh::bench::maximalSavedGame();
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
