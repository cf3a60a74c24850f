// SPDX-License-Identifier: GPL-3.0-or-later
// What a script writer expects of a command-line tool: errors that name
// what was typed, "-" for standard input, NUL-ended path lists, --json
// everywhere JSON comes out, and a lost write to standard output counted
// as a failure.
#include "CliRunner.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <tuple>

using namespace wh;
using namespace wh::test;

namespace {

size_t lines(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

size_t filesBelow(const fs::path& folder) {
    if (!fs::exists(folder)) return 0;
    return size_t(
        std::distance(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()));
}

#ifdef _WIN32
// The names of the DLLs a 64-bit Windows program imports, from its import
// table; nothing when the file is no such program.
std::vector<std::string> importedDlls(const fs::path& exe) {
    const std::string b = readText(exe);
    const auto has = [&](size_t at, size_t n) { return at <= b.size() && n <= b.size() - at; };
    const auto get = [&](auto& into, size_t at) {
        if (!has(at, sizeof into)) return false;
        std::memcpy(&into, b.data() + at, sizeof into);
        return true;
    };
    IMAGE_DOS_HEADER dos;
    IMAGE_NT_HEADERS64 nt;
    if (!get(dos, 0) || !get(nt, size_t(dos.e_lfanew)) || nt.Signature != IMAGE_NT_SIGNATURE ||
        nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return {};
    const size_t sections = size_t(dos.e_lfanew) + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                            nt.FileHeader.SizeOfOptionalHeader;
    const auto offsetOf = [&](uint32_t rva) -> std::optional<size_t> {
        for (size_t i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
            IMAGE_SECTION_HEADER s;
            if (!get(s, sections + i * sizeof s)) return std::nullopt;
            if (rva >= s.VirtualAddress &&
                rva - s.VirtualAddress < std::max(s.Misc.VirtualSize, s.SizeOfRawData))
                return size_t(rva - s.VirtualAddress + s.PointerToRawData);
        }
        return std::nullopt;
    };
    std::vector<std::string> names;
    const auto table = offsetOf(nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    IMAGE_IMPORT_DESCRIPTOR d;
    for (size_t at = table.value_or(b.size()); get(d, at) && d.Name != 0; at += sizeof d) {
        const auto name = offsetOf(d.Name);
        if (!name || !has(*name, 1)) break;
        names.emplace_back(b.c_str() + *name);
    }
    return names;
}
#endif

} // namespace

TEST(CliConventions, AMissingGameFolderIsAnErrorAndAnEmptyOneListsNothing) {
    TempFolder tmp;
    const std::string missing = (tmp / "nowhere").string();
    const fs::path empty = tmp / "empty";
    fs::create_directories(empty);
    const std::string file = tmp.file("plain", {1, 2, 3}).string();
    for (const char* command : {"saves", "characters"}) {
        const CliResult gone = runCli({command, missing});
        EXPECT_EQ(gone.code, 1) << command;
        EXPECT_EQ(gone.out, "") << command;
        EXPECT_EQ(gone.err,
                  "saveforge-cli: " + missing + ": Unable to open the folder (No such file or directory).\n")
            << command;
        const CliResult notFolder = runCli({command, file});
        EXPECT_EQ(notFolder.code, 1) << command;
        EXPECT_EQ(notFolder.err,
                  "saveforge-cli: " + file + ": Unable to open the folder (Not a directory).\n")
            << command;
        const CliResult none = runCli({command, empty.string()});
        EXPECT_EQ(none.code, 0) << command << none.err;
        EXPECT_EQ(none.out, "[\n]\n") << command;
    }
}

TEST(CliConventions, EveryJsonCommandTakesJsonAndPrintsTheSame) {
    TempFolder tmp;
    const std::string a = tmp.file("a.gam", buildSavedGame(typicalGame(2, 1))).string();
    const std::string b = tmp.file("b.gam", buildSavedGame(typicalGame(3, 1))).string();
    const std::vector<std::vector<std::string>> commands = {{"show", a},
                                                            {"info", a},
                                                            {"diff", a, b},
                                                            {"saves", tmp.path().string()},
                                                            {"characters", tmp.path().string()},
                                                            {"backups", a}};
    for (const auto& args : commands) {
        const CliResult plain = runCli(args);
        std::vector<std::string> withJson = args;
        withJson.insert(withJson.begin() + 1, "--json");
        const CliResult json = runCli(withJson);
        EXPECT_EQ(json.code, plain.code) << args[0] << json.err;
        EXPECT_EQ(json.out, plain.out) << args[0];
        EXPECT_EQ(json.err, plain.err) << args[0];
        // Listed in the help, so completion offers it.
        EXPECT_NE(runCli({args[0], "--help"}).out.find("  --json "), std::string::npos) << args[0];
    }
}

// Each line of standard error, in order; the usage lines that follow an
// option's complaint are left out.
struct ErrorCase {
    const char* label;
    std::vector<std::string> args; // {F}: a saved game
    std::vector<std::string> err;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.label;
}

class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrors, NameWhatWasTypedInOneLineAndSayWhatWasMeant) {
    const ErrorCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const std::string f = tmp.file("a.gam", game).string();
    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(a == "{F}" ? f : a);
    const CliResult r = runCli(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    std::string expected;
    for (const std::string& line : c.err)
        expected += line + "\n";
    EXPECT_EQ(r.err.substr(0, expected.size()), expected) << r.err;
    // The complaint and its hint, then at most the command's usage; never the whole help.
    EXPECT_EQ(r.err.find("Commands:"), std::string::npos) << r.err;
    const size_t usage = args[0] == "set" ? 4 : 1;
    EXPECT_LE(lines(r.err), c.err.size() + usage) << r.err;
    EXPECT_EQ(readAll(f), game);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliErrors,
    ::testing::Values(
        ErrorCase{"unknown command",
                  {"frobnicate"},
                  {"saveforge-cli: unknown command \"frobnicate\" (saveforge-cli --help lists them)."}},
        ErrorCase{"near miss of a command",
                  {"shwo", "{F}"},
                  {"saveforge-cli: unknown command \"shwo\" (saveforge-cli --help lists them).",
                   "saveforge-cli: did you mean \"show\"?"}},
        ErrorCase{"first two letters swapped",
                  {"hsow", "{F}"},
                  {"saveforge-cli: unknown command \"hsow\" (saveforge-cli --help lists them).",
                   "saveforge-cli: did you mean \"show\"?"}},
        ErrorCase{"a letter too many",
                  {"sett", "{F}"},
                  {"saveforge-cli: unknown command \"sett\" (saveforge-cli --help lists them).",
                   "saveforge-cli: did you mean \"set\"?"}},
        // A letter counts as one, however many bytes it takes.
        ErrorCase{"a letter of two bytes",
                  {"sh\xc3\xb6w", "{F}"},
                  {"saveforge-cli: unknown command \"sh\xc3\xb6w\" (saveforge-cli --help lists them).",
                   "saveforge-cli: did you mean \"show\"?"}},
        ErrorCase{"near miss in another case",
                  {"INFO", "{F}"},
                  {"saveforge-cli: unknown command \"INFO\" (saveforge-cli --help lists them).",
                   "saveforge-cli: did you mean \"info\"?"}},
        ErrorCase{"unknown option as typed",
                  {"show", "{F}", "--bogus"},
                  {"saveforge-cli: unknown option \"--bogus\"."}},
        ErrorCase{"unknown option with a value",
                  {"show", "{F}", "--bogus=3"},
                  {"saveforge-cli: unknown option \"--bogus\"."}},
        ErrorCase{"unknown short option", {"info", "-x", "{F}"}, {"saveforge-cli: unknown option \"-x\"."}},
        ErrorCase{"an option's value missing",
                  {"show", "{F}", "--member"},
                  {"saveforge-cli: --member takes a value (N)."}},
        ErrorCase{"a flag given a value", {"fields", "--json=1"}, {"saveforge-cli: --json takes no value."}},
        ErrorCase{"paths given after =",
                  {"set", "--files={F}", "gold=1"},
                  {"saveforge-cli: --files takes its paths after it, not after \"=\"."}},
        ErrorCase{
            "near miss of an option",
            {"show", "{F}", "--membr", "1"},
            {"saveforge-cli: unknown option \"--membr\".", "saveforge-cli: did you mean \"--member\"?"}},
        ErrorCase{"near miss of a set name",
                  {"set", "{F}", "stregth=12"},
                  {"saveforge-cli: stregth: not a value set can change.",
                   "saveforge-cli: did you mean \"strength\"?"}},
        ErrorCase{"set name far from any",
                  {"set", "{F}", "wingspan=12"},
                  {"saveforge-cli: wingspan: not a value set can change."}}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CliConventions, AStateFromStandardInputIsAppliedAndOneThatChangesNothingWritesNothing) {
    TempFolder tmp, data;
    const std::vector<std::string> env = {"XDG_DATA_HOME=" + data.path().string()};
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path f = tmp.file("a.gam", game);
    const CliResult shown = runCli({"show", f.string(), "--member", "1"});
    ASSERT_EQ(shown.code, 0) << shown.err;

    // The state as it is: no rewrite, no backup.
    const auto before = fs::last_write_time(f);
    CliResult r = runCli({"set", f.string(), "--member", "1", "--from", "-"}, shown.out, env);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "saveforge-cli: " + printed(f) + ": Nothing was saved (the state changes nothing).\n");
    EXPECT_EQ(readAll(f), game);
    EXPECT_EQ(fs::last_write_time(f), before);
    EXPECT_EQ(filesBelow(data.path()), 0u);

    // An edited one, through a pipe, is applied as from a file.
    std::string edited = shown.out;
    const size_t at = edited.find("\"gold\": ");
    ASSERT_NE(at, std::string::npos);
    edited.replace(at, edited.find(',', at) - at, "\"gold\": 4321");
    r = runCli({"set", f.string(), "--member", "1", "--from", "-", "-q"}, edited, env);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(runCli({"show", f.string(), "--member", "1"}).out.find("\"gold\": 4321,"), std::string::npos);

    // Standard input can give one of the two only.
    r = runCli({"set", "--files", "-", "--from", "-"}, f.string() + "\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("saveforge-cli: standard input cannot give both", 0), 0u) << r.err;
}

TEST(CliConventions, NullEndedPathsAreReadWithNull) {
    TempFolder tmp;
    const fs::path a = tmp.file("save/000000001-A/Wyrmhold.gam", stableGame());
#ifdef _WIN32
    // No Windows name holds a line break: one outside every code page instead.
    const fs::path b = tmp.file(utf8Path("save/000000002-B \xC5\x81 C/Wyrmhold.gam"), stableGame());
#else
    // A line break is a character of a file name like any other.
    const fs::path b = tmp.file("save/000000002-B\nC/Wyrmhold.gam", stableGame());
#endif
    const std::string input = printed(a) + '\0' + printed(b) + '\0';
    const CliResult r = runCli({"repair", "--check", "--null", "--files", "-"}, input);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "saveforge-cli: " + printed(a) + ": repair would leave the file as it is.\n" +
                         "saveforge-cli: " + printed(b) + ": repair would leave the file as it is.\n");
    const CliResult set = runCli({"set", "--null", "--files", "-", "-q", "gold=77"}, input);
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_NE(runCli({"show", printed(b)}).out.find("\"gold\": 77,"), std::string::npos);
}

TEST(CliConventions, ALostWriteToStandardOutputFails) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempFolder tmp;
    const std::string a = tmp.file("a.gam", buildSavedGame(typicalGame(2, 0))).string();
    const std::string b = tmp.file("b.gam", buildSavedGame(typicalGame(3, 0))).string();
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // diff's trouble is 2: 1 would read as "different".
    for (const Case& c : {Case{{"info", a}, 1}, Case{{"show", a}, 1}, Case{{"fields"}, 1},
                          Case{{"--help"}, 1}, Case{{"diff", a, b}, 2}}) {
        const fs::path err = tmp / "err";
        EXPECT_EQ(CliProcess({c.args, {}, {}, "/dev/full", err}).wait(), c.code) << c.args[0];
        EXPECT_EQ(readText(err),
                  "saveforge-cli: Unable to write to standard output (No space left on device).\n")
            << c.args[0];
    }
}

// The effect entries a repair does not keep are named member by member, and
// a file whose only change is losing them is said to be so.
TEST(CliConventions, ACheckNamesTheEffectEntriesARepairWouldNotKeep) {
    struct Case {
        const char* label;
        std::vector<int> effects;
        bool tailOffsetWrong;
        std::string reports, verdict;
    };
    const std::string kEffects = "3 effect entries of Maerwen are not kept by a repair.\n"
                                 "1 effect entry of Hero1 is not kept by a repair.\n";
    const std::string kOnlyEffects = "repair would change the file only in that effect entries are not kept";
    for (const Case& c : {
             Case{"the last member's among them",
                  {3, 1, 3},
                  false,
                  "Bad Data: Non party characters mismatched -- repair would mend this.\n",
                  kEffects + "3 effect entries of Hero2 are not kept by a repair.\n" + kOnlyEffects + ".\n"},
             Case{"none behind the last member",
                  {3, 1, 0},
                  false,
                  "",
                  kEffects + kOnlyEffects + "; it finds no damage.\n"},
             // The walk mends the tail offset without a report; that is a change too.
             Case{"and a wrong tail offset",
                  {3, 1, 0},
                  true,
                  "",
                  kEffects + "repair would change the file.\n"},
         }) {
        SCOPED_TRACE(c.label);
        TempFolder tmp;
        std::vector<uint8_t> bytes = stableGameWithEffects(c.effects, "maerwen");
        if (c.tailOffsetWrong) GameHeader(MutableBytes(bytes)).setTailOffset(0);
        const fs::path f = tmp.file("Wyrmhold.gam", bytes);
        const CliResult r = runCli({"repair", "--check", f.string()});
        EXPECT_EQ(r.code, 3) << r.err;
        std::string expected;
        std::istringstream lines(c.reports + c.verdict);
        for (std::string line; std::getline(lines, line);)
            expected += "saveforge-cli: " + printed(f) + ": " + line + "\n";
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(readAll(f), bytes);
    }
}

TEST(CliConventions, ADashReadsStandardInputWhereverAFileIsOnlyRead) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(3, 1));
    const std::vector<uint8_t> exported = buildExportedCharacter(buildRecord(typicalRecord(0)), "Hero");
    const fs::path f = tmp.file("a.gam", game), c = tmp.file("a.chr", exported);
    const std::string gameText(game.begin(), game.end()), exportedText(exported.begin(), exported.end());

    // The same JSON as from the file, but for its name.
    for (const auto& [args, input, file] :
         std::vector<std::tuple<std::vector<std::string>, std::string, fs::path>>{
             {{"info"}, gameText, f},
             {{"show", "--member", "2"}, gameText, f},
             {{"info"}, exportedText, c},
             {{"show"}, exportedText, c}}) {
        std::vector<std::string> fromFile = args, fromInput = args;
        fromFile.push_back(file.string());
        fromInput.push_back("-");
        const CliResult a = runCli(fromFile), b = runCli(fromInput, input);
        ASSERT_EQ(b.code, 0) << args[0] << b.err;
        std::string expected = a.out;
        const std::string named = "\"file\": \"" + printedInJson(file) + "\"";
        expected.replace(expected.find(named), named.size(), "\"file\": \"-\"");
        EXPECT_EQ(b.out, expected) << args[0];
    }
    EXPECT_EQ(runCli({"diff", "-q", "-", f.string()}, gameText).code, 0);
    const std::vector<uint8_t> stable = stableGame();
    EXPECT_EQ(runCli({"repair", "--check", "-q", "-"}, std::string(stable.begin(), stable.end())).code, 0);

    // What writes its FILE back cannot write standard input.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"set", "-", "strength=12"},
                                                 std::vector<std::string>{"repair", "-", "--yes"}}) {
        const CliResult r = runCli(args, gameText);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_EQ(r.err.rfind("saveforge-cli: -: " + args[0] + " ", 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(tmp.path().parent_path() / "-"));
    }
}

// A script runs it thousands of times, and a machine without a GUI toolkit
// installs it alone: the program loads the C library and no Qt.
// On Windows it is one .exe with nothing beside it: every DLL it imports is
// the system's own.
TEST(CliConventions, TheProgramLoadsNoQtLibrary) {
#ifdef _WIN32
    const std::vector<std::string> dlls = importedDlls(SAVEFORGE_CLI);
    ASSERT_FALSE(dlls.empty()) << "no import table read from " << SAVEFORGE_CLI;
    wchar_t system[MAX_PATH];
    const UINT n = GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_GT(n, 0u);
    bool kernel = false;
    for (const std::string& dll : dlls) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(std::wstring(system, n)) / dll))
            << dll << " is not the system's";
        kernel = kernel || _stricmp(dll.c_str(), "kernel32.dll") == 0;
    }
    EXPECT_TRUE(kernel) << "the table read holds no KERNEL32.dll";
#else
    const std::string command = "ldd " + quoted(SAVEFORGE_CLI) + " 2>&1";
    FILE* ldd = ::popen(command.c_str(), "r");
    ASSERT_NE(ldd, nullptr);
    std::string listed;
    for (int c; (c = std::fgetc(ldd)) != EOF;)
        listed += char(c);
    ASSERT_EQ(::pclose(ldd), 0) << listed;
    // ldd read the program: its C library is there.
    ASSERT_NE(listed.find("libc.so"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("libQt"), std::string::npos) << listed;
#endif
}

// After "--" every word is a file, one that starts with a dash too; the
// options before it still count.
TEST(CliConventions, WordsAfterTwoDashesAreFiles) {
    TempFolder tmp;
    tmp.file("-dash.gam", buildSavedGame(typicalGame(2, 1)));
    const CliResult r = runCli({"info", "-q", "--", "-dash.gam"}, "", {}, tmp.path());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"file\": \"-dash.gam\""), std::string::npos) << r.out;
    const CliResult shown = runCli({"show", "--member", "1", "--", "-dash.gam"}, "", {}, tmp.path());
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("\"member\": 1"), std::string::npos) << shown.out;
}
