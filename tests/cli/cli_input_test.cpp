// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged files and bad usage: every command says why on standard error,
// exits with its code and never changes the file or crashes.

#include "CliRunner.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wh;
using namespace wh::test;

namespace {

std::vector<uint8_t> game() {
    return buildSavedGame(typicalGame(3, 2));
}
std::vector<uint8_t> exported() {
    return buildExportedCharacter(buildRecord(typicalRecord(0)), "Hero");
}

std::vector<uint8_t> with(std::vector<uint8_t> b, size_t offset, uint32_t value) {
    wr32(MutableBytes(b), offset, value);
    return b;
}

uint32_t record0(const std::vector<uint8_t>& g) {
    return PartyEntryView(partyEntryBytes(Bytes(g), 0)).recordOffset();
}

struct DamageCase {
    const char* label;
    const char* fileName;
    std::function<std::vector<uint8_t>()> bytes;
    int infoCode; // the layout may be sound while a record is not
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.label;
}

class CliDamaged : public ::testing::TestWithParam<DamageCase> {};

TEST_P(CliDamaged, RefusesWithAReasonAndLeavesTheFile) {
    const DamageCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> bytes = c.bytes();
    const fs::path f = tmp.file(c.fileName, bytes);

    const std::vector<std::vector<std::string>> commands = {
        {"show", f.string()},
        {"show", f.string(), "--yes"},
        {"set", f.string(), "strength=10"},
        {"set", f.string(), "--yes", "strength=10"},
        {"set", f.string(), "--yes"},
    };
    for (const auto& args : commands) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.code, 1) << args[0] << " " << args.back();
        EXPECT_NE(r.err, "") << args[0] << " " << args.back();
        EXPECT_EQ(readAll(f), bytes) << args[0] << " " << args.back();
    }
    const CliResult info = runCli({"info", f.string()});
    EXPECT_EQ(info.code, c.infoCode);
    if (c.infoCode != 0) {
        EXPECT_NE(info.err, "");
    }
    EXPECT_EQ(readAll(f), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliDamaged,
    ::testing::Values(
        DamageCase{"empty", "Wyrmhold.gam", [] { return std::vector<uint8_t>{}; }, 1},
        DamageCase{"truncated header", "Wyrmhold.gam",
                   [] {
                       auto b = game();
                       b.resize(100);
                       return b;
                   },
                   1},
        DamageCase{"truncated in a record", "Wyrmhold.gam",
                   [] {
                       auto b = game();
                       b.resize(record0(b) + 300);
                       return b;
                   },
                   1},
        DamageCase{"exported character taken for a game", "Wyrmhold.gam", exported, 1},
        DamageCase{"game taken for an exported character", "hero.chr", game, 1},
        DamageCase{"absurd party count", "Wyrmhold.gam", [] { return with(game(), 0x24, 0x7FFFFFFF); }, 1},
        DamageCase{"absurd non-party count", "Wyrmhold.gam", [] { return with(game(), 0x34, 0xFFFFFFFF); },
                   1},
        DamageCase{"record past the end", "Wyrmhold.gam",
                   [] { return with(game(), kGameHeaderSize + 4, 0xFFFFFF00); }, 1},
        DamageCase{"record size past the end", "Wyrmhold.gam",
                   [] { return with(game(), kGameHeaderSize + 8, 0x7FFFFFFF); }, 1},
        DamageCase{"tail past the end", "Wyrmhold.gam", [] { return with(game(), 0x38, 0x00FFFFFF); }, 1},
        DamageCase{"exported record past the end", "hero.chr",
                   [] { return with(exported(), 0x2C, 0x7FFFFFFF); }, 1},
        DamageCase{"absurd spell count in a record", "Wyrmhold.gam",
                   [] {
                       auto b = game();
                       return with(b, record0(b) + rec::knownSpellsCount, 0x7FFFFFFF);
                   },
                   0},
        DamageCase{"spell table outside the record", "Wyrmhold.gam",
                   [] {
                       auto b = game();
                       return with(b, record0(b) + rec::knownSpellsOffset, 0xFFFFFFF0);
                   },
                   0},
        DamageCase{"absurd item count in an exported record", "hero.chr",
                   [] { return with(exported(), kExportHeaderSize + rec::itemsCount, 100000); }, 0}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CliInput, AMissingFileIsAFailure) {
    TempFolder tmp;
    const std::string f = (tmp / "none.gam").string();
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"info", f}, {"show", f}, {"set", f, "strength=10"}, {"repair", f, "--yes"}}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.code, 1) << args[0];
        EXPECT_NE(r.err, "") << args[0];
    }
    EXPECT_FALSE(fs::exists(tmp / "none.gam"));
}

// Standard input that cannot be read is a failure with the system's reason,
// for each command that reads FILE as "-".
TEST(CliInput, UnreadableStandardInputIsAFailureWithItsReason) {
    TempFolder tmp;
    const std::string folder = tmp.path().string(); // read(2) of a folder: EISDIR
#ifdef _WIN32
    // A folder's handle given as standard input reads nothing on Windows.
    const std::string reason = "Bad file descriptor";
#else
    const std::string reason = "Is a directory";
#endif
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"info", "-"}, {"show", "-"}, {"repair", "--check", "-"}}) {
        const BoundedResult b = runCliBounded(args, 10, folder);
        EXPECT_EQ(b.result.code, 1) << args[0];
        EXPECT_EQ(b.result.err, "saveforge-cli: -: Unable to read standard input (" + reason + ").\n")
            << args[0];
        EXPECT_EQ(b.result.out, "") << args[0];
    }
}

struct UsageCase {
    std::vector<std::string> args;
    int code;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsage, ExitCode) {
    const CliResult r = runCli(GetParam().args);
    EXPECT_EQ(r.code, GetParam().code) << r.err;
    if (GetParam().code == 0) {
        EXPECT_NE(r.out, "");
    }
    if (GetParam().code == 2) {
        EXPECT_NE(r.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliUsage,
    ::testing::Values(UsageCase{{}, 2}, UsageCase{{"--help"}, 0}, UsageCase{{"--version"}, 0},
                      UsageCase{{"frobnicate"}, 2}, UsageCase{{"info", "--help"}, 0},
                      UsageCase{{"show", "--help"}, 0}, UsageCase{{"set", "--help"}, 0},
                      UsageCase{{"repair", "--help"}, 0}, UsageCase{{"saves", "--help"}, 0},
                      UsageCase{{"characters", "--help"}, 0}, UsageCase{{"sample", "--help"}, 0},
                      UsageCase{{"info"}, 2}, UsageCase{{"info", "a", "b"}, 2},
                      UsageCase{{"show", "a.gam", "--bogus"}, 2}, UsageCase{{"set"}, 2},
                      UsageCase{{"saves"}, 2}, UsageCase{{"sample"}, 2}, UsageCase{{"diff", "--help"}, 0},
                      UsageCase{{"fields", "--help"}, 0}, UsageCase{{"fields"}, 0},
                      UsageCase{{"fields", "x"}, 2}, UsageCase{{"fields", "--bogus"}, 2},
                      UsageCase{{"diff", "a.gam"}, 2}, UsageCase{{"set", "--files"}, 2}));

TEST(CliInput, AMemberOutsideTheFileIsBadUsage) {
    TempFolder tmp;
    const std::vector<uint8_t> bytes = game();
    const fs::path f = tmp.file("Wyrmhold.gam", bytes);
    for (const char* m : {"3", "-1", "x"}) {
        EXPECT_EQ(runCli({"show", f.string(), "--member", m}).code, 2) << m;
        EXPECT_EQ(runCli({"set", f.string(), "--member", m, "strength=10"}).code, 2) << m;
    }
    EXPECT_EQ(readAll(f), bytes);
}

// Paths on standard input: a line longer than any path is refused by its
// number, in little memory however long it is, and the lines around it are
// still worked through; the longest path the system takes is still a path.
TEST(CliInput, AnOverlongLineOfFilesIsRefusedByItsNumber) {
    TempFolder tmp;
    const std::vector<uint8_t> bytes = game();
    const fs::path f = tmp.file("Wyrmhold.gam", bytes);
    const std::string longest(PATH_MAX - 1, 'a');
    const std::string huge = "@huge@"; // 64 MB of one letter, written in pieces
    struct Case {
        std::vector<std::string> input;
        int code;
        std::string err; // a part of it
        bool edited;     // the file the other lines name
    };
    const Case cases[] = {
        {{f.string() + "\n", huge, "\n" + f.string() + "\n"},
         2,
         "saveforge-cli: --files -: line 2 is longer than the longest path the system takes (" +
             std::to_string(PATH_MAX - 1) + " bytes).\n",
         true},
        {{f.string() + "\r\n\n" + longest + "b\r\n"}, 2, "--files -: line 3 is longer", true},
        {{huge}, 2, "--files -: line 1 is longer", false},
        // At the limit it is a path, one no file has.
        {{longest + "\r\n"}, 1, ": Unable to open the file (", false},
        // Standard input holds the list; it is no file of it.
        {{"-\n" + f.string() + "\n"},
         2,
         "saveforge-cli: --files -: line 1 names standard input, which holds the list.\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        writeAll(f, bytes);
        // Written without holding it: the child starts as a copy of this
        // process, and its peak counts whatever this one holds.
        const fs::path in = tmp / "in";
        {
            std::ofstream out(in, std::ios::binary | std::ios::trunc);
            const std::string piece(1u << 20, 'a');
            for (const std::string& part : c.input)
                if (part == huge)
                    for (int i = 0; i < 64; ++i)
                        out << piece;
                else
                    out << part;
        }
        const BoundedResult b = runCliBounded({"set", "--files", "-", "strength=12"}, 20, in.string());
        EXPECT_FALSE(b.timedOut);
        EXPECT_EQ(b.result.code, c.code) << b.result.err.substr(0, 300);
        EXPECT_NE(b.result.err.find(c.err), std::string::npos) << b.result.err.substr(0, 300);
        EXPECT_LT(b.maxRssKb, 100 * 1024);
        EXPECT_EQ(readAll(f) != bytes, c.edited);
    }
}

// An endless list is worked through as it comes, one path at a time, in
// little memory (find ... -print0 | set --null --files - on a large tree):
// the first file is saved while the list is still being written.
TEST(CliInput, AnEndlessListOfFilesIsWorkedThroughAsItComes) {
#ifdef _WIN32
    GTEST_SKIP() << "the list comes from a FIFO fed by a shell, which Windows lacks; the reading of a "
                    "list as it comes is the same code there";
#else
    // A sanitized build holds freed memory back, 256 MB of it by default:
    // a small hold keeps the bound about the program's own memory.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS",
             ((asan ? std::string(asan) + ":" : std::string()) + "quarantine_size_mb=8").c_str(), 1);
    for (const bool nul : {false, true}) {
        SCOPED_TRACE(nul ? "--null" : "lines");
        TempFolder tmp;
        const std::vector<uint8_t> bytes = game();
        const fs::path f = tmp.file("Wyrmhold.gam", bytes);
        const fs::path fifo = tmp / "paths";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // The first file, then paths no file has, for ever: a writer of its
        // own, which ends when the reader does.
        const std::string none = (tmp / "none.gam").string();
        const std::string writer = "{ printf '%s\\n' " + quoted(f.string()) + "; yes " + quoted(none) +
                                   "; }" + (nul ? " | tr '\\n' '\\0'" : "") + " >" + quoted(fifo.string());
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", writer.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::vector<std::string> args = {"set", "--files", "-", "strength=12"};
        if (nul) args.push_back("--null");
        const BoundedResult b = runCliBounded(args, 3, fifo.string(), 256 * 1024);
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        EXPECT_FALSE(b.overMemory) << "it reads the whole list before anything else";
        EXPECT_TRUE(b.timedOut) << b.result.err.substr(0, 300);
        EXPECT_LT(b.sampledPeakKb, 96 * 1024);
        EXPECT_EQ(b.result.out.rfind("saveforge-cli: " + printed(f) + ": File Saved.\n", 0), 0u)
            << b.result.out;
        const std::vector<uint8_t> after = readAll(f);
        EXPECT_EQ(after[PartyEntryView(partyEntryBytes(Bytes(after), 0)).recordOffset() + rec::strength], 12);
        EXPECT_EQ(b.result.err.rfind("saveforge-cli: " + none + ": Unable to open the file (", 0), 0u)
            << b.result.err.substr(0, 300);
    }
#endif
}

} // namespace
