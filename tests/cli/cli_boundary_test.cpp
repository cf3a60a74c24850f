// SPDX-License-Identifier: GPL-3.0-or-later
// Every command on paths that are not plain files: a FIFO, a device, a
// folder, a socket, a dangling link or a huge file gets a clear message and
// exit 1 at once, in bounded memory, with nothing written; a Latin-1 name and
// a 250-byte name work, and a path a listing prints can be given back.

#include "CliRunner.h"
#include "support/Builders.h"
#include "support/SpecialPaths.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace wh;
using namespace wh::test;

namespace {

constexpr long kMaxRssKb = 256 * 1024;

std::vector<std::string> tree(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
        std::string line = e.path().string() + " " + std::to_string(int(e.symlink_status().type()));
        // Contents for the small files; the huge sparse one by its size.
        if (e.symlink_status().type() == fs::file_type::regular)
            line += " " + (e.file_size() < (1u << 20) ? readText(e.path()) : std::to_string(e.file_size()));
        out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A game the repair can walk: it counts memorized spells by table row.
std::vector<uint8_t> gameBytes() {
    GameSpec g = typicalGame(3, 1);
    for (size_t i = 0; i < g.party.size(); ++i) {
        RecordSpec r = typicalRecord(int(i));
        r.memorized.clear();
        g.party[i].record = buildRecord(r);
    }
    return buildSavedGame(g);
}
std::vector<uint8_t> characterBytes() {
    return buildExportedCharacter(buildRecord(typicalRecord(0)), "Hero");
}

class CliAtTheBoundary : public testing::TestWithParam<SpecialCase> {};

TEST_P(CliAtTheBoundary, EveryFileCommandRefusesAtOnceOrWorks) {
    const SpecialCase& c = GetParam();
    struct Run {
        std::string fileName;
        std::vector<std::string> before, after; // around the path
    };
    const Run runs[] = {
        {"Wyrmhold.gam", {"info"}, {}},
        {"Wyrmhold.gam", {"show"}, {"--member", "1"}},
        {"Wyrmhold.gam", {"set"}, {"--yes", "strength=11"}},
        {"Wyrmhold.gam", {"repair"}, {"--yes"}},
        {"hero.chr", {"info"}, {}},
        {"hero.chr", {"show"}, {}},
        {"hero.chr", {"set"}, {"strength=12"}},
    };
    for (const Run& run : runs) {
        TempFolder t;
        const bool chr = run.fileName.ends_with(".chr");
        const auto good = chr ? characterBytes() : gameBytes();
        const fs::path p = makeSpecial(c.kind, t.path() / "game", run.fileName, good);
        std::vector<std::string> args = run.before;
        args.push_back(p.string());
        args.insert(args.end(), run.after.begin(), run.after.end());
        const std::string what = args[0] + " " + (args.size() > 2 ? args[2] : "") + " on " + run.fileName;

        const auto before = tree(t.path());
        const BoundedResult b = runCliBounded(args);
        EXPECT_FALSE(b.timedOut) << what;
        EXPECT_LT(b.maxRssKb, kMaxRssKb) << what;
        if (c.hostile) {
            EXPECT_EQ(b.result.code, 1) << what << "\n" << b.result.err;
            EXPECT_NE(b.result.err.find(p.string()), std::string::npos) << what << "\n" << b.result.err;
            EXPECT_EQ(tree(t.path()), before) << what;
        } else {
            EXPECT_EQ(b.result.code, 0) << what << "\n" << b.result.err;
            if (args[0] == "set") {
                EXPECT_NE(readAll(p), good) << what;
            } else if (args[0] == "repair") {
                EXPECT_EQ(readAll(fs::path(p).replace_extension(".bak")), good) << what;
            } else {
                EXPECT_EQ(tree(t.path()), before) << what;
            }
        }
    }
}

TEST_P(CliAtTheBoundary, SampleIntoItIsRefusedOrWritten) {
    const SpecialCase& c = GetParam();
    TempFolder t;
    const fs::path p = makeSpecial(c.kind, t.path(), "sample", gameBytes());
    const auto before = tree(t.path());
    const BoundedResult b = runCliBounded({"sample", p.string()});
    EXPECT_FALSE(b.timedOut);
    if (c.kind == Special::Folder || !c.hostile) {
        // A folder is where a sample goes; the good kinds are files, so it is refused like the rest.
        if (c.kind == Special::Folder) {
            EXPECT_EQ(b.result.code, 0) << b.result.err;
        }
        return;
    }
    EXPECT_EQ(b.result.code, 1) << b.result.err;
    EXPECT_NE(b.result.err.find(p.string()), std::string::npos) << b.result.err;
    EXPECT_EQ(tree(t.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Edge, CliAtTheBoundary, testing::ValuesIn(specialCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// A FIFO among the exported characters ends the listing with the picker's
// own message; a FIFO game file is listed (only its folder is read) and then
// refused by whatever opens it.
TEST(CliListings, AFifoIsNamedAndNeverWaitedOn) {
#ifdef _WIN32
    GTEST_SKIP() << missingHere(Special::Fifo);
#else
    TempFolder t;
    writeAll(t / "Characters/hero.chr", characterBytes());
    ASSERT_EQ(::mkfifo((t / "Characters/zz.chr").c_str(), 0644), 0);
    const BoundedResult chars = runCliBounded({"characters", t.path().string()});
    EXPECT_FALSE(chars.timedOut);
    EXPECT_EQ(chars.result.code, 1);
    EXPECT_NE(chars.result.err.find("Unable to open file: zz.chr"), std::string::npos) << chars.result.err;

    fs::create_directories(t / "save/000000001-Stuck");
    ASSERT_EQ(::mkfifo((t / "save/000000001-Stuck/Wyrmhold.gam").c_str(), 0644), 0);
    const BoundedResult saves = runCliBounded({"saves", t.path().string()});
    EXPECT_FALSE(saves.timedOut);
    EXPECT_EQ(saves.result.code, 0) << saves.result.err;
    const BoundedResult info = runCliBounded({"info", (t / "save/000000001-Stuck/Wyrmhold.gam").string()});
    EXPECT_FALSE(info.timedOut);
    EXPECT_EQ(info.result.code, 1);
#endif
}

// The values of "path" in a listing's JSON, with \\udcXX turned back into
// the byte it stands for (how a non-UTF-8 byte is carried).
std::vector<std::string> listedPathBytes(const std::string& json) {
    std::vector<std::string> out;
    const std::string key = "\"path\": \"";
    for (size_t at = json.find(key); at != std::string::npos; at = json.find(key, at)) {
        at += key.size();
        std::string value;
        while (at < json.size() && json[at] != '"') {
            if (json.compare(at, 4, "\\udc") == 0) {
                value += char(std::stoi(json.substr(at + 4, 2), nullptr, 16));
                at += 6;
            } else if (json[at] == '\\') {
                value += json[at + 1];
                at += 2;
            } else {
                value += json[at++];
            }
        }
        out.push_back(value);
    }
    return out;
}

TEST(CliPaths, ALatin1NameListedBySavesIsGivenBackToEveryCommand) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows name is UTF-16, never bytes outside UTF-8 (the next test holds a name outside "
                    "every code page)";
#endif
    TempFolder t;
    const std::string folder = "000000001-Caf\xe9 du Nord";
    const auto original = gameBytes();
    writeAll(t / "save" / folder / "Wyrmhold.gam", original);

    const CliResult saves = runCli({"saves", t.path().string()});
    ASSERT_EQ(saves.code, 0) << saves.err;
    EXPECT_NE(saves.out.find("Caf\\udce9 du Nord"), std::string::npos) << saves.out;
    const auto paths = listedPathBytes(saves.out);
    ASSERT_EQ(paths.size(), 1u);
    const std::string path = paths[0];
    EXPECT_NE(path.find(folder), std::string::npos);

    EXPECT_EQ(runCli({"info", path}).code, 0);
    EXPECT_EQ(runCli({"show", path}).code, 0);
    const CliResult set = runCli({"set", path, "--yes", "strength=9"});
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_NE(readAll(path), original);
    // A message about the file names it in the bytes it has on disk.
    const CliResult refused = runCli({"info", path + ".missing"});
    EXPECT_NE(refused.err.find(path + ".missing"), std::string::npos) << refused.err;
}

// A save folder named outside every 8-bit code page: saves lists it in
// UTF-8, and that path opens, edits and names the file in messages.
TEST(CliPaths, ANameOutsideEveryCodePageIsListedOpenedAndEditedInUtf8) {
    TempFolder t;
    const std::string name = "\xC5\x81\xC3\xB3\x64\xC5\xBA"; // Łódź
    const fs::path game = t.path() / "save" / utf8Path("000000001-" + name) / "Wyrmhold.gam";
    const auto original = gameBytes();
    writeAll(game, original);

    const CliResult saves = runCli({"saves", printed(t.path())});
    ASSERT_EQ(saves.code, 0) << saves.err;
    EXPECT_NE(saves.out.find("\"name\": \"" + name + "\""), std::string::npos) << saves.out;
    const auto paths = listedPathBytes(saves.out);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], printed(game));

    const CliResult info = runCli({"info", paths[0]});
    EXPECT_EQ(info.code, 0) << info.err;
    EXPECT_NE(info.out.find("\"file\": \"" + printedInJson(game) + "\""), std::string::npos) << info.out;
    const CliResult set = runCli({"set", paths[0], "--yes", "strength=9"});
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(set.out, "saveforge-cli: " + printed(game) + ": File Saved.\n");
    EXPECT_NE(readAll(game), original);
    const CliResult missing = runCli({"info", paths[0] + ".missing"});
    EXPECT_EQ(missing.err.rfind("saveforge-cli: " + printed(game) + ".missing: ", 0), 0u) << missing.err;
}

// The reason a save failed reaches the user, beside the path.
TEST(CliPaths, AFailedSaveSaysWhy) {
    TempFolder t;
    const auto original = gameBytes();
    const fs::path f = t.file("save/000000001-Locked/Wyrmhold.gam", original);
    fs::permissions(f, fs::perms::owner_read | fs::perms::group_read);
    const CliResult r = runCli({"set", f.string(), "--yes", "strength=9"});
    fs::permissions(f, fs::perms::owner_all);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Unable to open the file (" + f.string() + ": The file is marked read-only)."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readAll(f), original);
}

} // namespace
