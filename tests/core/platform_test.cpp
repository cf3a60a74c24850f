// SPDX-License-Identifier: GPL-3.0-or-later
// What the two systems do differently, held to one behaviour: bytes read and
// written as they are, a replace over a file that is there (and one another
// program holds open), paths with either separator, the game's registration,
// the data folder and its owner-only folders, two savers of one file.
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "files/MachineRegistration.h"
#include "files/PathCase.h"
#include "files/System.h"
#include "files/UserFolders.h"
#include "format/SavedGame.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/DiskFiles.h"
#include "support/Fakes.h"
#include "support/FreshFolder.h"
#include "support/TestDisk.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <utility>
#ifdef _WIN32
#include <windows.h>
#endif

using namespace wh;
using namespace wh::test;
namespace fs = std::filesystem;

namespace {

class Folder {
public:
    Folder() : path_(makeTempFolder("saveforge-platform-")) {}
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string at(const std::string& rel) const { return (path_ / utf8Path(rel)).string(); }

private:
    fs::path path_;
};

std::span<const uint8_t> spanOf(const std::vector<uint8_t>& v) {
    return {v.data(), v.size()};
}

// Every byte value, the ones a text mode takes for an end (0x1A) or a line
// break (LF, CR LF) early and often.
std::vector<uint8_t> awkwardBytes() {
    std::vector<uint8_t> bytes = {0x1A, 0x0A, 0x0D, 0x0A, 0x0D, 0x1A, 0x1A, 0x00, 0x0A};
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.push_back(uint8_t(b));
    return bytes;
}

// Backups that hand over at the last moment before the commit, under the
// commit's lock.
class PausingBackups : public Backups {
public:
    using Backups::Backups;
    std::function<void()> atCommit;
    std::optional<HookRefusal> beforeCommit(const std::string& target) override {
        auto refusal = Backups::beforeCommit(target);
        if (auto f = std::exchange(atCommit, nullptr)) f();
        return refusal;
    }
};

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// MinGW's open() reads text by default: a read stopped at the first 0x1A,
// and a write made every LF a CR LF. The store reads and writes bytes.
TEST(BinaryBytes, ReadAndWrittenAsTheyAreWhatever0x1AAndLineBreaksTheyHold) {
    Folder t;
    const std::string path = t.at("Wyrmhold.gam");
    const std::vector<uint8_t> bytes = awkwardBytes();
    writeAll(path, bytes);
    DiskFileStore store;
    std::vector<uint8_t> read;
    ASSERT_TRUE(store.readFile(path, read)) << store.lastFailure().reason;
    EXPECT_EQ(read, bytes);
    std::vector<uint8_t> range;
    ASSERT_TRUE(store.readRange(path, 1, 7, range));
    EXPECT_EQ(range, std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 8));
    uint64_t size = 0, hash = 0;
    ASSERT_TRUE(store.hashFile(path, size, hash));
    EXPECT_EQ(size, bytes.size());

    // Written back reversed, in one piece and gathered: not a byte more or less.
    const std::vector<uint8_t> reversed(bytes.rbegin(), bytes.rend());
    ASSERT_TRUE(store.replaceFile(path, spanOf(reversed)));
    EXPECT_EQ(readAll(path), reversed);
    const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 5), tail(bytes.begin() + 5, bytes.end());
    const std::span<const uint8_t> parts[] = {spanOf(head), spanOf(tail)};
    ASSERT_TRUE(store.replaceFileGathered(path, parts));
    EXPECT_EQ(readAll(path), bytes);
}

// rename() replaces nothing on Windows: the store's replace must, whatever
// the new file's size, and a link to the old file keeps the old bytes.
TEST(Replace, OverAFileThatIsThereAtAnySizeLeavingTheOldBytesToALink) {
    Folder t;
    const std::string path = t.at("Wyrmhold.gam");
    DiskFileStore store;
    for (const size_t size : {size_t(4000), size_t(1), size_t(0), size_t(70000)}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> old = readAll(path);
        fs::remove(t.path() / "kept");
        if (!old.empty()) fs::create_hard_link(path, t.path() / "kept");
        const std::vector<uint8_t> next(size, uint8_t(size % 251));
        ASSERT_TRUE(store.replaceFile(path, spanOf(next))) << store.lastFailure().reason;
        EXPECT_EQ(readAll(path), next);
        if (!old.empty()) {
            EXPECT_EQ(readAll(t.path() / "kept"), old) << "the old file was written in place";
        }
        EXPECT_EQ(namesIn(t.path()).size(), old.empty() ? 1u : 2u) << "a temporary was left";
        writeAll(path, std::vector<uint8_t>(100, 7)); // the next round's old file
    }
}

#ifdef _WIN32
namespace {

// The game (or any program) holding the save open for reading without
// letting others delete it, as programs that know nothing of sharing do.
class HeldByAnother {
public:
    explicit HeldByAnother(const std::string& path)
        : handle_(CreateFileW(utf8Path(path).wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr)) {}
    ~HeldByAnother() { release(); }
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release() {
        if (held()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

} // namespace

// A replace is refused with a reason that says so while another program
// holds the file, and nothing is lost: not the file, not a temporary left,
// not a copy of the live file left in the backups. Let go within about a
// second (a virus scanner's moment), the replace goes through.
TEST(Replace, OfAFileAnotherProgramHoldsOpenSaysSoAndLosesNothing) {
    Folder t;
    const std::string path = t.at("save/000000001-Quick/Wyrmhold.gam");
    const std::vector<uint8_t> old(5000, 1), next(4000, 2);
    writeAll(path, old);
    Backups backups(t.at("backups"));
    DiskFileStore store;
    store.setReplaceHook(&backups);
    {
        HeldByAnother game(path);
        ASSERT_TRUE(game.held());
        const auto began = std::chrono::steady_clock::now();
        EXPECT_FALSE(store.replaceFile(path, spanOf(next)));
        EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(800)) << "tried again";
        EXPECT_EQ(store.lastFailure().fault, FileFault::WriteFailed);
        EXPECT_EQ(store.lastFailure().reason, "The file is in use by another program");
    }
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(namesIn(fs::path(path).parent_path()), std::vector<std::string>{"Wyrmhold.gam"});
    EXPECT_TRUE(backups.list(path).empty()) << "a failed commit took its copy back";

    HeldByAnother scanner(path);
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        scanner.release();
    });
    EXPECT_TRUE(store.replaceFile(path, spanOf(next))) << store.lastFailure().reason;
    letGo.join();
    EXPECT_EQ(readAll(path), next);
    ASSERT_EQ(backups.list(path).size(), 1u);
    EXPECT_EQ(readAll(backups.list(path)[0].path), old);
}

// A program that keeps others from even reading: the read says why.
TEST(Read, OfAFileAnotherProgramHoldsAloneSaysSo) {
    Folder t;
    const std::string path = t.at("Wyrmhold.gam");
    writeAll(path, std::vector<uint8_t>(100, 3));
    const HANDLE alone = CreateFileW(utf8Path(path).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(alone, INVALID_HANDLE_VALUE);
    DiskFileStore store;
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(store.readFile(path, bytes));
    EXPECT_EQ(store.lastFailure().fault, FileFault::CannotOpen);
    EXPECT_EQ(store.lastFailure().reason, "The file is in use by another program");
    CloseHandle(alone);
    EXPECT_TRUE(store.readFile(path, bytes));
}
#endif

// Windows paths use '\', drive letters and network names, typed with '/' as
// well; elsewhere '\' is part of a name. The joins, the folder and last
// component of a path, and a save through one, the same on both.
TEST(Paths, JoinSplitAndSaveWithTheSystemsSeparators) {
    struct Case {
        std::string path, folder, base;
    };
    std::vector<Case> cases = {
        {"/g/save/x.gam", "/g/save", "x.gam"},
        {"x.gam", ".", "x.gam"},
        {"/x.gam", "/", "x.gam"},
        {"/", "/", ""},
        {"a//b", "a/", "b"},
    };
    if (sys::kSeparator == '\\') {
        cases.insert(cases.end(), {
                                      {"C:\\g\\save\\x.gam", "C:\\g\\save", "x.gam"},
                                      {"C:\\x.gam", "C:\\", "x.gam"},
                                      {"C:x.gam", "C:", "x.gam"},
                                      {"C:/g\\save/x.gam", "C:/g\\save", "x.gam"},
                                      {"\\\\host\\share\\x.gam", "\\\\host\\share\\", "x.gam"},
                                      {"\\\\?\\C:\\g\\x.gam", "\\\\?\\C:\\g", "x.gam"},
                                      {"g\\save\\\\x.gam", "g\\save\\", "x.gam"},
                                  });
    } else {
        cases.push_back({"/g/a\\b.gam", "/g", "a\\b.gam"});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(baseName(c.path), c.base) << c.path;
    }
    const char sep = sys::kSeparator;
    EXPECT_EQ(joinPath("g", "x"), std::string("g") + sep + "x");
    EXPECT_EQ(joinPath("g/", "x"), "g/x");
    EXPECT_EQ(joinPath("", "x"), "x");
    EXPECT_EQ(joinPath("C:", "x"), sep == '\\' ? "C:x" : std::string("C:") + sep + "x");
    EXPECT_EQ(joinPath("g\\", "x"), sep == '\\' ? "g\\x" : "g\\/x");
    // Printed with one separator of the system's own, a network path's two kept.
    EXPECT_EQ(tidiedPath("g//save///x.gam"), native("g/save/x.gam"));
    EXPECT_EQ(shownPath("g/save//x.gam"), native("g/save//x.gam"));
    if (sep == '\\') {
        EXPECT_EQ(tidiedPath("C:\\g\\save\\\\000000001-Quick Save\\Wyrmhold.gam"),
                  "C:\\g\\save\\000000001-Quick Save\\Wyrmhold.gam");
        EXPECT_EQ(tidiedPath("Characters\\\\/Brannoch.chr"), "Characters\\Brannoch.chr");
        EXPECT_EQ(tidiedPath("\\\\host\\\\share\\x"), "\\\\host\\share\\x");
    }

    // A save through a path of the picker's shape, with whichever separators
    // the system takes: the temporary goes beside the file, not into a name.
    Folder t;
    fs::create_directories(t.path() / "save" / "000000001-Quick Save");
    const std::string typed = sep == '\\' ? t.path().string() + "\\save\\\\000000001-Quick Save/Wyrmhold.gam"
                                          : t.path().string() + "/save//000000001-Quick Save/Wyrmhold.gam";
    DiskFileStore store;
    const std::vector<uint8_t> bytes = {1, 2, 3};
    ASSERT_TRUE(store.replaceFile(typed, spanOf(bytes))) << store.lastFailure().reason;
    ASSERT_TRUE(store.replaceFile(typed, spanOf(bytes))) << store.lastFailure().reason;
    EXPECT_EQ(namesIn(t.path() / "save" / "000000001-Quick Save"), std::vector<std::string>{"Wyrmhold.gam"});
    EXPECT_EQ(namesIn(t.path()), std::vector<std::string>{"save"});
    std::vector<uint8_t> back;
    EXPECT_TRUE(store.readFile(typed, back));
    EXPECT_EQ(back, bytes);
}

// A name no 8-bit code page holds is a name like any other: written, read,
// listed and replaced by its UTF-8.
TEST(Paths, ANameOutsideEveryCodePageIsUtf8Throughout) {
    Folder t;
    const std::string folder = t.at("save/000000001-\xC5\x81\xC3\xB3\x64\xC5\xBA"); // Łódź
    const std::string game = joinPath(folder, "Fj\xC3\xB8rd Caf\xC3\xA9.gam");
    fs::create_directories(utf8Path(folder));
    DiskFileStore store;
    const std::vector<uint8_t> bytes = {4, 5, 6};
    ASSERT_TRUE(store.replaceFile(game, spanOf(bytes))) << store.lastFailure().reason;
    EXPECT_TRUE(fs::exists(t.path() / "save" / fs::path(u8"000000001-\u0141\u00f3d\u017a") /
                           fs::path(u8"Fj\u00f8rd Caf\u00e9.gam")));
    std::vector<uint8_t> back;
    ASSERT_TRUE(store.readFile(game, back));
    EXPECT_EQ(back, bytes);
    std::vector<DirEntry> entries;
    ASSERT_TRUE(store.listFolder(t.at("save"), "*.*", entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "000000001-\xC5\x81\xC3\xB3\x64\xC5\xBA");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_TRUE(canonicalPath(game).ends_with(
        native("save/000000001-\xC5\x81\xC3\xB3\x64\xC5\xBA/Fj\xC3\xB8rd Caf\xC3\xA9.gam")))
        << canonicalPath(game);
}

// The clock file times are stamped from is the one a file just written
// shows, coarse as it is: what judges a temporary old enough to clear.
TEST(FileClock, ReadsWhatAFileJustWrittenIsStampedWith) {
    Folder t;
    int64_t before = 0, after = 0;
    ASSERT_TRUE(sys::fileClockNow(before));
    const std::string path = t.at("fresh.gam");
    writeAll(path, std::vector<uint8_t>(10, 1));
    sys::FileStatus st;
    ASSERT_TRUE(sys::status(path, st));
    ASSERT_TRUE(sys::fileClockNow(after));
    const int64_t slack = 2'000'000'000; // coarse clocks and stamps, on both sides
    EXPECT_LE(before - slack, st.modifiedNs);
    EXPECT_LE(st.modifiedNs, after + slack);
    EXPECT_LE(before, after);
}

// Where the copies go: below the user's own data folder, as the system names
// it, in folders nobody else may enter.
TEST(DataFolder, IsTheUsersOwnAndItsCopiesAreTheirsAlone) {
    Folder t;
    const std::string given = t.path().string();
    const char* variable = sys::kSeparator == '\\' ? "LOCALAPPDATA" : "XDG_DATA_HOME";
    const auto before = sys::environment(variable);
    setEnv(variable, given);
    EXPECT_EQ(appDataFolder("Quillon", "Saveforge"),
              given + sys::kSeparator + "Quillon" + sys::kSeparator + "Saveforge");
    // A relative one would move with the folder the program starts in.
    setEnv(variable, "relative");
    const std::string fallback = appDataFolder("Quillon", "Saveforge");
    EXPECT_NE(fallback.rfind("relative", 0), 0u);
    EXPECT_GT(sys::rootLength(fallback), 0u) << fallback;
    if (before) {
        setEnv(variable, *before);
    } else {
        unsetEnv(variable);
    }

    const std::string game = t.at("game/Wyrmhold.gam");
    writeAll(game, std::vector<uint8_t>(10, 1));
    Backups backups(t.at("data/backups"));
    DiskFileStore store;
    store.setReplaceHook(&backups);
    const std::vector<uint8_t> next(10, 2);
    ASSERT_TRUE(store.replaceFile(game, spanOf(next)));
    for (const std::string& folder : {t.at("data"), t.at("data/backups"), backups.folderFor(game)}) {
#ifdef _WIN32
        EXPECT_EQ(othersAllowedIn(utf8Path(folder)), "") << folder;
#else
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::mask, fs::perms::owner_all) << folder;
#endif
    }
}

// The game's registration in the machine-wide registry, read only: a value
// the buffer holds is the game's folder, one longer is not found.
TEST(Registration, IsReadFromTheMachinesRegistryWithinItsBuffer) {
#ifndef _WIN32
    GTEST_SKIP()
        << "Linux reads the registration from a Wine prefix's system.reg (files_test, prefix_search_test)";
#else
    const wchar_t* key = L"Software\\Microsoft\\DirectPlay\\Applications\\Wyrmhold";
    auto put = [&](const std::wstring& value, REGSAM view) {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE | view, nullptr,
                                  &handle, nullptr),
                  ERROR_SUCCESS)
            << "the registry takes no machine-wide key here";
        RegSetValueExW(handle, L"Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       DWORD((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    };
    auto clear = [&] {
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_64KEY, 0);
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_32KEY, 0);
    };
    clear();
    EXPECT_EQ(machineGameRegistration(), std::nullopt);
    // In either view of the registry; a name outside the code page as UTF-8.
    put(L"D:\\Spiele\\\u0141\u00f3d\u017a", KEY_WOW64_32KEY);
    EXPECT_EQ(machineGameRegistration(), "D:\\Spiele\\\xC5\x81\xC3\xB3\x64\xC5\xBA");
    clear();
    put(L"C:\\Games\\Wyrmhold", KEY_WOW64_64KEY);
    const auto found = machineGameLocation();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder, "C:\\Games\\Wyrmhold");
    EXPECT_EQ(found->source, GameSource::Registry);
    // 259 characters and the NUL fill the buffer; one more is not found.
    put(L"C:\\" + std::wstring(256, L'g'), KEY_WOW64_64KEY);
    EXPECT_EQ(machineGameRegistration(), "C:\\" + std::string(256, 'g'));
    put(L"C:\\" + std::wstring(257, L'g'), KEY_WOW64_64KEY);
    EXPECT_EQ(machineGameRegistration(), std::nullopt);
    clear();
    EXPECT_EQ(launcherGameLocation(), std::nullopt) << "no launchers' Wine prefixes on Windows";
#endif
}

// Two savers of one file in one moment: one waits for the other's commit,
// neither's lock keeps its own rename from replacing the file, and a save
// refused for the other's change leaves no copy of the live file behind.
TEST(TwoSavers, WaitForEachOtherAndLeaveNoCopyBehind) {
    Folder t;
    const std::string game = t.at("save/000000001-Quick/Wyrmhold.gam");
    writeAll(game, buildSavedGame(typicalGame(2, 1)));
    PausingBackups backupsA(t.at("backups"));
    Backups backupsB(t.at("backups"));
    DiskFileStore storeA, storeB;
    storeA.setReplaceHook(&backupsA);
    storeB.setReplaceHook(&backupsB);
    RecordingMessages msgsA, msgsB;
    CWHEditDoc a(storeA, msgsA), b(storeB, msgsB);
    ASSERT_TRUE(a.openSavedGame(game, "Quick"));
    ASSERT_TRUE(b.openSavedGame(game, "Quick"));
    a.header()->setPartyGold(111);
    b.header()->setPartyGold(222);
    b.setChangedOnDisk(ChangedOnDisk::Refuse);

    // A stops at its last look, under the lock; B starts then, and must wait.
    std::atomic<bool> bStarted{false}, bDone{false};
    bool bWaited = false;
    backupsA.atCommit = [&] {
        std::thread([&] {
            bStarted = true;
            b.OnSave();
            bDone = true;
        }).detach();
        while (!bStarted)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        bWaited = !bDone;
    };
    EXPECT_TRUE(a.OnSave()) << (msgsA.shown.empty() ? "" : msgsA.shown.back().detail);
    while (!bDone)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(bWaited) << "the second saver went past the first one's lock";
    EXPECT_TRUE(msgsB.saw("Quick has been changed on disk since it was opened. Nothing was saved."));
    const std::vector<uint8_t> saved = readAll(game);
    EXPECT_EQ(GameHeaderView(Bytes(saved)).partyGold(), 111u);
    EXPECT_EQ(namesIn(fs::path(game).parent_path()), std::vector<std::string>{"Wyrmhold.gam"});
    // A's one copy is the file before it; no copy is the live file itself.
    const auto copies = backupsA.list(game);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(readAll(copies[0].path), saved);
    for (const auto& e : fs::directory_iterator(fs::path(copies[0].path).parent_path()))
        EXPECT_FALSE(sameFile(e.path().string(), game)) << e.path();
}
