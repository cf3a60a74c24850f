// SPDX-License-Identifier: GPL-3.0-or-later
// Writes small well-formed files of several shapes as seeds for the fuzzers:
// fuzz_seeds OUTDIR makes OUTDIR/<target>/<name>.
#include "support/Builders.h"

#include <filesystem>
#include <fstream>

using namespace wh::test;
namespace fs = std::filesystem;

namespace {

void put(const fs::path& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

RecordSpec small(int variant) {
    RecordSpec r = typicalRecord(variant);
    r.effects = variant % 2;
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const fs::path out = argv[1];

    GameSpec one;
    one.party.push_back({buildRecord(small(0)), ""});
    one.tail.resize(8);
    GameSpec three;
    for (int i = 0; i < 3; ++i)
        three.party.push_back({buildRecord(small(i)), "Hero" + std::to_string(i)});
    three.nonParty.push_back({buildRecord(RecordSpec{}), "Other"});
    three.tail.resize(8);
    GameSpec empty;
    empty.tail.resize(4);
    RecordSpec innate;
    innate.knownSpells = {"SPIN101", "SPWI108"};
    innate.memRows = {{0, 1, 1, 2, 0, 1}, {1, 2, 2, 1, 1, 1}};
    innate.memorized = {"SPIN101", "SPWI108", "SPPR101"};
    innate.place(5, {"RING06", 0, 1}).place(5, {"XXYY01", 3, 4});
    GameSpec odd;
    odd.party.push_back({buildRecord(innate), "Odd"});
    odd.tail.resize(4);

    for (const char* target : {"fuzz_savedgame", "fuzz_repair"}) {
        put(out / target, "one", buildSavedGame(one));
        put(out / target, "three", buildSavedGame(three));
        put(out / target, "empty", buildSavedGame(empty));
        put(out / target, "odd", buildSavedGame(odd));
    }
    put(out / "fuzz_exported", "plain", buildExportedCharacter(buildRecord(small(1)), "Rowan"));
    put(out / "fuzz_exported", "odd", buildExportedCharacter(buildRecord(innate), "Odd", {1, 2, 3}));
    put(out / "fuzz_chrname", "plain", buildExportedCharacter(buildRecord(RecordSpec{}), "Rowan"));
    put(out / "fuzz_chrname", "short", {1, 2, 3, 4, 5});
    return 0;
}
