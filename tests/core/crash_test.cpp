// SPDX-License-Identifier: GPL-3.0-or-later
// A saver killed at random moments: the game file on disk is always exactly
// the old or exactly the new content, and the next save clears whatever
// temporary the killed one left behind.
//
// The same executable is the saver: "crash_test --saver FILE" saves FILE in a
// loop, alternating Strength between 17 and 18, until it is killed.
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/DiskFiles.h"
#include "support/Fakes.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

using namespace wh;
using namespace wh::test;
namespace fs = std::filesystem;

namespace {

std::string selfPath;

// Opens the file, sets member 0's Strength and saves through the store.
bool saveWithStrength(FileStore& store, const std::string& path, int strength) {
    RecordingMessages msgs;
    CWHEditDoc doc(store, msgs);
    if (!doc.openSavedGame(path, "x")) return false;
    NullForm form;
    CharacterEditor editor(doc, form);
    if (!editor.DecodeCharacter(0)) return false;
    editor.state.strength = strength;
    if (editor.RebuildCharacter(0) != RebuildResult::Done) return false;
    return doc.OnSave();
}

int runSaver(const std::string& path) {
    DiskFileStore store;
    for (int i = 0;; ++i)
        if (!saveWithStrength(store, path, 17 + i % 2)) return 1;
}

// Links refused, as across file systems: every backup is a written copy.
class CopyingBackups : public Backups {
public:
    using Backups::Backups;

protected:
    bool linkFile(const std::string&, const std::string&) override { return false; }
};

// As runSaver, each save a new session, so each one takes a backup first.
int runBackingSaver(const std::string& path, const std::string& root, bool copy) {
    for (int i = 0;; ++i) {
        std::unique_ptr<Backups> backups =
            copy ? std::make_unique<CopyingBackups>(root) : std::make_unique<Backups>(root);
        DiskFileStore store;
        store.setReplaceHook(backups.get());
        if (!saveWithStrength(store, path, 17 + i % 2)) return 1;
    }
}

// A big game, so a save takes long enough to be caught mid-way.
std::vector<uint8_t> bigGame() {
    GameSpec g;
    for (int i = 0; i < 6; ++i) {
        RecordSpec r = typicalRecord(i);
        for (int k = 0; k < 400; ++k)
            r.knownSpells.push_back("SPWI" + std::to_string(101 + k % 5));
        r.effects = 100;
        g.party.push_back({buildRecord(r), "Hero" + std::to_string(i)});
    }
    for (int i = 0; i < 40; ++i)
        g.nonParty.push_back({buildRecord(typicalRecord(20 + i)), "Other"});
    g.tail.assign(1 << 20, 0x33);
    return buildSavedGame(g);
}

// The two contents a save of game can leave, Strength 17 or 18, made in
// memory; the file on disk starts as the first.
void startWithStrength17(const fs::path& game, std::vector<uint8_t>& with17, std::vector<uint8_t>& with18) {
    MemoryFileStore mem;
    mem.files[game.string()] = bigGame();
    ASSERT_TRUE(saveWithStrength(mem, game.string(), 17));
    with17 = mem.files[game.string()];
    ASSERT_TRUE(saveWithStrength(mem, game.string(), 18));
    with18 = mem.files[game.string()];
    ASSERT_NE(with17, with18);
    std::ofstream f(game, std::ios::binary);
    f.write(reinterpret_cast<const char*>(with17.data()), std::streamsize(with17.size()));
}

// Runs this executable with args (a saver's) and kills it after delay.
// True when the kill is what stopped it.
bool killedAfter(const std::vector<std::string>& args, std::chrono::microseconds delay) {
#ifdef _WIN32
    std::wstring line = L"\"" + fs::path(selfPath).wstring() + L"\"";
    for (const std::string& a : args)
        line += L" \"" + fs::path(a).wstring() + L"\"";
    // Wine now and then cannot start a process, or load a system DLL into
    // it, when many start at once: none of it ran, so it is started again.
    for (int start = 0; start < 3; ++start) {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            continue;
        // A process takes far longer to start here: the same moments of a save
        // lie that much later.
        std::this_thread::sleep_for(delay * 4 + std::chrono::milliseconds(150));
        // As abrupt as SIGKILL: no handler runs, the handles close with it.
        const bool killed = TerminateProcess(pi.hProcess, 0xDEAD) != 0;
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        // Wine's loader found no DLL, or no handle was left to open one.
        constexpr DWORD kTooManyOpenedFiles = 0xC000011F;
        if (code != DWORD(STATUS_DLL_NOT_FOUND) && code != kTooManyOpenedFiles) {
            if (!killed || code != 0xDEAD) std::fprintf(stderr, "the saver ended with 0x%08lx\n", code);
            return killed && code == 0xDEAD;
        }
    }
    return false;
#else
    std::vector<char*> argv{selfPath.data()};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::execv(selfPath.c_str(), argv.data());
        ::_exit(127);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
#endif
}

TEST(CrashWhileSaving, FileIsAlwaysWholeAndLeftoversAreCleared) {
    const fs::path dir = fs::temp_directory_path() / ("saveforge-crash-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path game = dir / "Wyrmhold.gam";

    std::vector<uint8_t> with17, with18;
    ASSERT_NO_FATAL_FAILURE(startWithStrength17(game, with17, with18));

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    const std::string prefix = DiskFileStore::tempPrefixFor("Wyrmhold.gam");
    bool sawLeftover = false;
    for (int round = 0; round < 25; ++round) {
        ASSERT_TRUE(
            killedAfter({"--saver", game.string()}, std::chrono::microseconds(5000 + delayUs(random))))
            << "the saver stopped by itself in round " << round;

        const auto now = readAll(game);
        EXPECT_TRUE(now == with17 || now == with18) << "a mixed file after round " << round;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) sawLeftover = true;
    }

    // The next save removes what the killed ones left, once it is old
    // enough to be nobody's save still under way.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "Wyrmhold.gam")
            fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::minutes(2));
    DiskFileStore disk;
    ASSERT_TRUE(saveWithStrength(disk, game.string(), 18));
    EXPECT_EQ(readAll(game), with18);
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "Wyrmhold.gam") left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    if (!sawLeftover) std::fprintf(stderr, "note: no kill landed between writing and renaming\n");
    fs::remove_all(dir);
}

TEST(CrashWhileSaving, EveryBackupLeftIsAWholeCopyOfTheFileAsItWas) {
    const fs::path dir =
        fs::temp_directory_path() / ("saveforge-crash-backups-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "game");
    const fs::path game = dir / "game" / "Wyrmhold.gam";
    const fs::path root = dir / "backups";

    std::vector<uint8_t> with17, with18;
    ASSERT_NO_FATAL_FAILURE(startWithStrength17(game, with17, with18));

    std::mt19937 random(4242);
    std::uniform_int_distribution<int> delayUs(0, 60000);
    for (const char* mode : {"link", "copy"}) {
        bool sawTemporary = false;
        // A copy is a small part of a save: more rounds, so kills land inside one.
        const int rounds = std::strcmp(mode, "copy") == 0 ? 60 : 15;
        for (int round = 0; round < rounds; ++round) {
            ASSERT_TRUE(killedAfter({"--backing-saver", game.string(), root.string(), mode},
                                    std::chrono::microseconds(5000 + delayUs(random))))
                << mode << ": the saver stopped by itself in round " << round;

            const auto now = readAll(game);
            EXPECT_TRUE(now == with17 || now == with18) << mode << ": a mixed file after round " << round;
            // Whatever the listing shows is a whole copy of one of the two contents.
            Backups backups(root.string());
            for (const BackupEntry& e : backups.list(game.string())) {
                const auto kept = readAll(e.path);
                EXPECT_TRUE(kept == with17 || kept == with18)
                    << mode << ": a partial backup " << e.path << " (" << kept.size() << " of "
                    << with17.size() << " bytes read)";
            }
            if (fs::exists(backups.folderFor(game.string())))
                for (auto& e : fs::directory_iterator(backups.folderFor(game.string())))
                    if (e.path().filename().string()[0] == '.') sawTemporary = true;
        }
        if (!sawTemporary && std::strcmp(mode, "copy") == 0)
            std::fprintf(stderr, "note (%s): no kill landed inside a copy\n", mode);
    }
    EXPECT_FALSE(Backups(root.string()).list(game.string()).empty());
    fs::remove_all(dir);
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    wchar_t self[MAX_PATH * 4];
    GetModuleFileNameW(nullptr, self, DWORD(std::size(self)));
    selfPath = fs::path(self).string();
#else
    selfPath = fs::canonical("/proc/self/exe").string();
#endif
    if (argc == 3 && std::strcmp(argv[1], "--saver") == 0) return runSaver(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "--backing-saver") == 0)
        return runBackingSaver(argv[2], argv[3], std::strcmp(argv[4], "copy") == 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
