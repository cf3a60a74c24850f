// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskFileStore.h"
#include "files/ExportedCharacterList.h"
#include "files/GamePath.h"
#include "files/PathCase.h"
#include "files/RegularFile.h"
#include "files/SavedGameList.h"
#include "files/TemporaryFiles.h"
#include "files/WineRegistry.h"
#include "model/ContentHash.h"
#include "support/FreshFolder.h"
#include "support/SpecialPaths.h"
#include "support/TestDisk.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using namespace wh;

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() : path_(test::makeTempFolder("saveforge-files-")) {}
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // The folder as a game path prefix, with its trailing separator.
    std::string prefix() const { return path_.string() + sys::kSeparator; }

    fs::path file(const fs::path& rel, const std::string& bytes = "x") const {
        fs::path p = path_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path folder(const fs::path& rel) const {
        fs::create_directories(path_ / rel);
        return path_ / rel;
    }

private:
    fs::path path_;
};

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

void setMtime(const fs::path& p, int64_t utc) {
    ASSERT_TRUE(test::setModifiedTime(p, utc));
}

// The permission bits of a file; Windows keeps access lists instead, which a
// replace leaves to the folder: there only the bytes and the names are checked.
unsigned modeOf(const fs::path& p) {
    return unsigned(fs::status(p).permissions() & fs::perms::mask);
}

struct Shown {
    std::string text, title;
    MsgButtons buttons;
    MsgIcon icon;
};

class RecordingMessages : public Messages {
public:
    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override {
        shown.push_back({text, title, buttons, icon});
        return MsgAnswer::Ok;
    }
    std::vector<Shown> shown;
};

// The first 29 bytes of an exported character: 8 bytes, then the name field.
std::string chrHeader(const std::string& name) {
    std::string b(8, '\x11');
    b += name;
    b.resize(29, '\0');
    return b + std::string(71, '\x22');
}

} // namespace

// ---------------------------------------------------------------- wildcards

TEST(Wildcard, MatchesLikeTheGamesPlatform) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.chr", "bard.chr", true},
        {"*.chr", "Ranger1.CHR", true},
        {"*.chr", "bard.chrx", false},
        {"*.chr", "chr", false},
        {"*.chr", "bard.chr.txt", false},
        {"?.chr", "a.chr", true},
        {"?.chr", "ab.chr", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        // "*.*" names every entry, also those without a dot.
        {"*.*", "000000001-Quick Save", true},
        {"*.*", "read-me.txt", true},
        {"game.*", "game", true},
        {"game.*", "gamex", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
}

// ---------------------------------------------------------------- DiskFileStore

TEST(DiskFileStore, ReadsWholeFilesAndRefusesMissingOnesAndFolders) {
    TempFolder t;
    t.file("a.bin", std::string("ab\0cd", 5));
    t.folder("sub");
    DiskFileStore store;
    std::vector<uint8_t> out{1, 2, 3};
    ASSERT_TRUE(store.readFile((t.path() / "a.bin").string(), out));
    EXPECT_EQ(out, (std::vector<uint8_t>{'a', 'b', 0, 'c', 'd'}));
    out = {1};
    EXPECT_FALSE(store.readFile((t.path() / "missing").string(), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(store.readFile((t.path() / "sub").string(), out));
}

TEST(DiskFileStore, ReadRangeStopsAtTheEndOfTheFile) {
    TempFolder t;
    const std::string p = t.file("five", "12345").string();
    DiskFileStore store;
    std::vector<uint8_t> out;
    ASSERT_TRUE(store.readRange(p, 2, 10, out));
    EXPECT_EQ(out, (std::vector<uint8_t>{'3', '4', '5'}));
    ASSERT_TRUE(store.readRange(p, 8, 21, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(store.readRange((t.path() / "none").string(), 0, 1, out));
}

TEST(DiskFileStore, ListsMatchingEntriesWithKindAndUtcTime) {
    TempFolder t;
    setMtime(t.file("Bard.CHR"), 916409100);
    t.folder("dir.chr");
    t.file("notes.txt");
    DiskFileStore store;
    std::vector<DirEntry> out;
    ASSERT_TRUE(store.listFolder(t.path().string(), "*.chr", out));
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].name, "Bard.CHR");
    EXPECT_FALSE(out[0].isDirectory);
    EXPECT_EQ(out[0].lastWriteUtc, 916409100);
    EXPECT_EQ(out[1].name, "dir.chr");
    EXPECT_TRUE(out[1].isDirectory);

    ASSERT_TRUE(store.listFolder(t.path().string(), "*", out));
    for (const DirEntry& e : out)
        EXPECT_TRUE(e.name != "." && e.name != "..");
    EXPECT_FALSE(store.listFolder((t.path() / "missing").string(), "*", out));
}

TEST(DiskFileStore, ReplaceWritesNewBytesKeepsModeAndLeavesNoTemporary) {
    TempFolder t;
    const fs::path target = t.file("Wyrmhold.gam", "old");
    fs::permissions(target, fs::perms(0640));
    DiskFileStore store;
    ASSERT_TRUE(store.replaceFile(target.string(), bytesOf("new contents")));
    EXPECT_EQ(contents(target), "new contents");
    if (test::kPosixModes) {
        EXPECT_EQ(modeOf(target), 0640u);
    }
    EXPECT_EQ(names(t.path()), std::vector<std::string>{"Wyrmhold.gam"});

    // A new file is created too.
    ASSERT_TRUE(store.replaceFile((t.path() / "Wyrmhold.bak").string(), bytesOf("")));
    EXPECT_EQ(contents(t.path() / "Wyrmhold.bak"), "");
}

TEST(DiskFileStore, GatheredReplaceWritesThePartsInOrder) {
    // Empty parts, one part, and more parts than one gathered call takes.
    std::vector<std::string> many;
    for (int i = 0; i < 700; ++i)
        many.push_back(i % 3 == 0 ? "" : std::string(size_t(i % 17), char('a' + i % 26)));
    const std::vector<std::vector<std::string>> cases = {{}, {"", ""}, {"only"}, {"head", "", "tail"}, many};
    for (const auto& parts : cases) {
        SCOPED_TRACE(parts.size());
        TempFolder t;
        const fs::path target = t.file("Wyrmhold.gam", "old");
        fs::permissions(target, fs::perms(0640));
        std::vector<std::span<const uint8_t>> spans;
        std::string expected;
        for (const std::string& p : parts) {
            spans.push_back(bytesOf(p));
            expected += p;
        }
        DiskFileStore store;
        ASSERT_TRUE(store.replaceFileGathered(target.string(), spans));
        EXPECT_EQ(contents(target), expected);
        if (test::kPosixModes) {
            EXPECT_EQ(modeOf(target), 0640u);
        }
        EXPECT_EQ(names(t.path()), std::vector<std::string>{"Wyrmhold.gam"});
    }
}

// ---------------------------------------------------------------- content hash

uint64_t hashInPieces(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts) {
    ContentHash h;
    size_t from = 0;
    for (size_t cut : cuts) {
        h.add(std::span<const uint8_t>(bytes).subspan(from, cut - from));
        from = cut;
    }
    h.add(std::span<const uint8_t>(bytes).subspan(from));
    return h.value();
}

TEST(ContentHash, TheValueDependsOnTheBytesNotOnWhereThePiecesSplitThem) {
    std::vector<uint8_t> bytes(77);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 37 + 11);
    const uint64_t whole = hashInPieces(bytes, {});
    const std::vector<std::vector<size_t>> splits = {
        {0},  {3},          {8},  {3, 5}, {1, 2, 3, 4, 5, 6, 7}, {7, 7, 9, 16, 70}, {31},
        {32}, {33, 64, 65}, {76}, {77}};
    for (const auto& cuts : splits)
        EXPECT_EQ(hashInPieces(bytes, cuts), whole) << ::testing::PrintToString(cuts);
    std::vector<size_t> oneByOne;
    for (size_t i = 1; i < bytes.size(); ++i)
        oneByOne.push_back(i);
    EXPECT_EQ(hashInPieces(bytes, oneByOne), whole);
}

TEST(ContentHash, AnyChangedByteOrLengthChangesTheValue) {
    std::vector<uint8_t> bytes(40, 0x5A);
    const uint64_t base = hashInPieces(bytes, {});
    for (size_t at : {0, 7, 8, 16, 24, 31, 32, 39}) {
        auto changed = bytes;
        changed[at] ^= 1;
        EXPECT_NE(hashInPieces(changed, {}), base) << at;
    }
    // The same words in another order are other bytes.
    std::vector<uint8_t> words(32, 0);
    words[0] = 1;
    for (size_t to : {8, 16, 24}) {
        std::vector<uint8_t> moved(32, 0);
        moved[to] = 1;
        EXPECT_NE(hashInPieces(moved, {}), hashInPieces(words, {})) << to;
    }
    const std::vector<uint8_t> zeros(8, 0), moreZeros(9, 0), none;
    EXPECT_NE(hashInPieces(zeros, {}), hashInPieces(moreZeros, {}));
    EXPECT_NE(hashInPieces(none, {}), hashInPieces(std::vector<uint8_t>(1, 0), {}));
}

TEST(DiskFileStore, HashFileReadsInStepsToTheSameValue) {
    TempFolder t;
    std::string bytes(200003, '\0'); // several read steps, not a whole number of words
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13 + i / 256);
    const fs::path file = t.file("Wyrmhold.gam", bytes);
    DiskFileStore store;
    uint64_t size = 0, hash = 0;
    ASSERT_TRUE(store.hashFile(file.string(), size, hash));
    ContentHash expected;
    expected.add(bytesOf(bytes));
    EXPECT_EQ(size, bytes.size());
    EXPECT_EQ(hash, expected.value());
    EXPECT_FALSE(store.hashFile((t.path() / "absent.gam").string(), size, hash));
    EXPECT_FALSE(store.hashFile(t.path().string(), size, hash));
}

TEST(DiskFileStore, ReadIdentityChangesWithEveryWrite) {
    TempFolder t;
    const fs::path file = t.file("Wyrmhold.gam", std::string(4096, 'a'));
    const std::string path = file.string();
    // Changed well before the read: the store vouches for it.
    ::usleep(30000);
    DiskFileStore store;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(store.readFile(path, bytes));
    // Windows may stamp a write only when its writer closes the file: there
    // the store vouches for no read, and a save compares the bytes.
    if (!sys::writesStampTimes()) {
        EXPECT_FALSE(store.lastReadIdentity());
    }
    const auto read = sys::writesStampTimes() ? store.lastReadIdentity() : store.identityOf(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(store.identityOf(path), read);

    // The same size written in place, then a new file renamed over it.
    {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(100);
        f.write("b", 1);
    }
    EXPECT_NE(store.identityOf(path), read);
    ASSERT_TRUE(store.readFile(path, bytes));
    ASSERT_TRUE(store.replaceFile(path, bytes));
    const auto replaced = store.identityOf(path);
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced->inode, read->inode);

    // A failed read vouches for nothing, and a folder has no identity here.
    EXPECT_FALSE(store.readFile((t.path() / "absent.gam").string(), bytes));
    EXPECT_FALSE(store.lastReadIdentity());
    EXPECT_FALSE(store.identityOf(t.path().string()));
}

namespace {

// What happens to the file during the first read of a readFile, hashFile or readRange.
enum class DuringRead { EndsEarly, RewrittenInPlace, Grows, LinkedAndUnlinked };

class ChangingStore : public DiskFileStore {
public:
    ChangingStore(std::string path, DuringRead what) : path_(std::move(path)), what_(what) {}

protected:
    ssize_t readSome(int fd, void* buf, size_t n) override {
        return changing(n, [&](size_t k) { return DiskFileStore::readSome(fd, buf, k); });
    }
    ssize_t readSomeAt(int fd, void* buf, size_t n, off_t at) override {
        return changing(n, [&](size_t k) { return DiskFileStore::readSomeAt(fd, buf, k, at); });
    }

private:
    // The first call brings half of what was asked; then the file changes.
    template <typename Read> ssize_t changing(size_t n, Read read) {
        if (calls_++ > 0) return what_ == DuringRead::EndsEarly ? 0 : read(n);
        const ssize_t got = read(n / 2);
        switch (what_) {
        case DuringRead::EndsEarly: // cut short: the end comes next
            break;
        case DuringRead::RewrittenInPlace: // bytes already read, the time put back
            test::rewriteInPlace(path_, 10, "b");
            break;
        case DuringRead::Grows:
            test::appendTo(path_, "more");
            break;
        case DuringRead::LinkedAndUnlinked: // a backup taken, the old file renamed away
            fs::create_hard_link(path_, path_ + ".kept");
            EXPECT_TRUE(fs::remove(path_ + ".kept"));
            break;
        }
        return got;
    }

    std::string path_;
    DuringRead what_;
    int calls_ = 0;
};

} // namespace

// Every read of a file, whole, hashed or a range of it (an exported
// character's name), tells a file written while it read from the file.
TEST(DiskFileStore, AFileThatChangesWhileItIsReadIsNotRead) {
    const struct {
        const char* label;
        DuringRead what;
        bool reads;
    } kCases[] = {
        {"ends before its size", DuringRead::EndsEarly, false},
        {"rewritten in place, same size and time", DuringRead::RewrittenInPlace, false},
        {"grows", DuringRead::Grows, false},
        // Only the change time moves; every byte read is the file's.
        {"linked and unlinked", DuringRead::LinkedAndUnlinked, true},
    };
    // How each read answers a file that changed: the whole read and a range
    // as unreadable, the hash as a file changed on disk.
    using Read = bool (*)(ChangingStore&, const std::string&, std::vector<uint8_t>&);
    const struct {
        const char* label;
        Read read;
        FileFault fault;
    } kReads[] = {
        {"whole",
         [](ChangingStore& s, const std::string& p, std::vector<uint8_t>& out) { return s.readFile(p, out); },
         FileFault::ReadFailed},
        {"hashed",
         [](ChangingStore& s, const std::string& p, std::vector<uint8_t>& out) {
             uint64_t size = 0, hash = 0;
             out.clear();
             if (!s.hashFile(p, size, hash)) return false;
             out.assign(reinterpret_cast<const uint8_t*>(&hash), reinterpret_cast<const uint8_t*>(&hash + 1));
             return size > 0;
         },
         FileFault::ChangedOnDisk},
        {"a range",
         [](ChangingStore& s, const std::string& p, std::vector<uint8_t>& out) {
             return s.readRange(p, 0, 100000, out);
         },
         FileFault::ReadFailed},
    };
    // More than one step of any read, so every first read stops half-way.
    std::string text(100000, 'a');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 23);
    const std::vector<uint8_t> whole(text.begin(), text.end());
    ContentHash wholeHash;
    wholeHash.add(whole);
    const uint64_t hashed = wholeHash.value();
    for (const auto& c : kCases) {
        for (const auto& r : kReads) {
            SCOPED_TRACE(std::string(c.label) + ", " + r.label);
            TempFolder t;
            const std::string path = t.file("Wyrmhold.gam", text).string();
            // Written a while ago, as a save the game rewrites would be.
            ::usleep(30000);
            ChangingStore store(path, c.what);
            std::vector<uint8_t> bytes{1, 2, 3};
            EXPECT_EQ(r.read(store, path, bytes), c.reads);
            const std::vector<uint8_t> want =
                !c.reads ? std::vector<uint8_t>()
                : r.fault == FileFault::ChangedOnDisk
                    ? std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&hashed),
                                           reinterpret_cast<const uint8_t*>(&hashed + 1))
                    : whole;
            EXPECT_EQ(bytes, want);
            EXPECT_EQ(store.lastFailure().fault, c.reads ? FileFault::None : r.fault);
            EXPECT_EQ(store.lastFailure().reason, c.reads ? "" : "The file changed while it was read");
            if (!c.reads) {
                EXPECT_FALSE(store.lastReadIdentity());
            }
        }
    }
}

namespace {

// Every read interrupted by a signal once before it gets anywhere, or
// failing outright after its first few bytes.
class InterruptedStore : public DiskFileStore {
public:
    int error = EINTR;

protected:
    ssize_t readSome(int fd, void* buf, size_t n) override {
        return interrupted([&](size_t k) { return DiskFileStore::readSome(fd, buf, k); }, n);
    }
    ssize_t readSomeAt(int fd, void* buf, size_t n, off_t at) override {
        return interrupted([&](size_t k) { return DiskFileStore::readSomeAt(fd, buf, k, at); }, n);
    }

private:
    template <typename Read> ssize_t interrupted(Read read, size_t n) {
        if (calls_++ % 2 == 1 || (error != EINTR && calls_ > 2)) {
            errno = error;
            return -1;
        }
        return read(std::min<size_t>(n, 100));
    }
    int calls_ = 0;
};

} // namespace

TEST(DiskFileStore, AnInterruptedReadIsTriedAgainAndAFailedOneSaysWhy) {
    TempFolder t;
    std::string text(1000, 'a');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 26);
    const std::string path = t.file("rowan.chr", text).string();
    const std::vector<uint8_t> whole(text.begin(), text.end());
    ContentHash expected;
    expected.add(whole);
    for (int error : {EINTR, EIO}) {
        SCOPED_TRACE(error);
        const bool reads = error == EINTR;
        const std::string why = reads ? "" : std::strerror(EIO);
        InterruptedStore store;
        store.error = error;
        std::vector<uint8_t> bytes;
        EXPECT_EQ(store.readFile(path, bytes), reads);
        EXPECT_EQ(bytes, reads ? whole : std::vector<uint8_t>());
        EXPECT_EQ(store.lastFailure().reason, why);

        InterruptedStore hashing;
        hashing.error = error;
        uint64_t size = 0, hash = 0;
        EXPECT_EQ(hashing.hashFile(path, size, hash), reads);
        if (reads) {
            EXPECT_EQ(hash, expected.value());
        }
        EXPECT_EQ(hashing.lastFailure().fault, reads ? FileFault::None : FileFault::ReadFailed);
        EXPECT_EQ(hashing.lastFailure().reason, why);

        InterruptedStore ranging;
        ranging.error = error;
        EXPECT_EQ(ranging.readRange(path, 24, 600, bytes), reads);
        EXPECT_EQ(bytes, reads ? std::vector<uint8_t>(whole.begin() + 24, whole.begin() + 624)
                               : std::vector<uint8_t>());
        EXPECT_EQ(ranging.lastFailure().fault, reads ? FileFault::None : FileFault::ReadFailed);
        EXPECT_EQ(ranging.lastFailure().reason, why);
    }
}

TEST(DiskFileStore, TheCommitCheckRunsUnderTheTargetsLockAndCanStopTheReplace) {
    TempFolder t;
    const std::string path = t.file("Wyrmhold.gam", "old").string();
    // Another saver of the same file, in the same moment: it waits.
    auto lockedByAnother = [&] { return test::saverWouldWait(path); };
    for (bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "agrees" : "refuses");
        DiskFileStore store;
        bool asked = false, lockedWhenAsked = false;
        store.setCommitCheck([&](const std::string& target) {
            asked = true;
            lockedWhenAsked = target == path && lockedByAnother();
            return agree;
        });
        EXPECT_EQ(store.replaceFile(path, bytesOf(agree ? "new" : "refused")), agree);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(lockedWhenAsked);
        EXPECT_FALSE(lockedByAnother()) << "the lock outlives the replace";
        EXPECT_EQ(contents(path), "new");
        EXPECT_EQ(names(t.path()), std::vector<std::string>{"Wyrmhold.gam"});
        EXPECT_EQ(store.lastFailure().fault, agree ? FileFault::None : FileFault::ChangedOnDisk);
    }
}

// Another saver writing its temporary holds its lock; a killed one's holds
// none. The lock decides, not the age a clock that is off makes up.
TEST(DiskFileStore, ReplaceRemovesTheTemporariesNobodyWritesOfTheSameTargetOnly) {
    TempFolder t;
    const fs::path target = t.file("Wyrmhold.gam", "old");
    const int64_t now = int64_t(::time(nullptr));
    for (const char* name : {".Wyrmhold.gam.saveforge-tmp-Ab3dE9", ".Wyrmhold.bak.saveforge-tmp-Ab3dE9",
                             ".Wyrmhold.gam.saveforge-tmp-notmine"})
        setMtime(t.file(name, "crashed"), now - 3600);
    t.file(".Wyrmhold.gam.saveforge-tmp-k1113d", "killed a moment ago");
    // Being written: one fresh, one whose writer's clock stamps it an hour back.
    std::vector<std::unique_ptr<test::HeldLock>> writers;
    const std::pair<const char*, int64_t> kWritten[] = {{".Wyrmhold.gam.saveforge-tmp-Fr35h1", now},
                                                        {".Wyrmhold.gam.saveforge-tmp-0ldLk1", now - 3600}};
    for (const auto& [name, mtime] : kWritten) {
        const fs::path p = t.file(name, "under way");
        setMtime(p, mtime);
        writers.push_back(std::make_unique<test::HeldLock>(p));
        ASSERT_TRUE(writers.back()->held());
    }
    DiskFileStore store;
    ASSERT_TRUE(store.replaceFile(target.string(), bytesOf("new")));
    EXPECT_EQ(names(t.path()), (std::vector<std::string>{
                                   ".Wyrmhold.bak.saveforge-tmp-Ab3dE9", ".Wyrmhold.gam.saveforge-tmp-0ldLk1",
                                   ".Wyrmhold.gam.saveforge-tmp-Fr35h1",
                                   ".Wyrmhold.gam.saveforge-tmp-notmine", "Wyrmhold.gam"}));
}

// The replace's own temporary is locked from its making to its rename.
TEST(DiskFileStore, ItsOwnTemporaryIsLockedWhileItIsWritten) {
    TempFolder t;
    const std::string path = t.file("Wyrmhold.gam", "old").string();
    int tried = 0, locked = 0;
    DiskFileStore store;
    store.setCommitCheck([&](const std::string&) {
        for (const std::string& name : names(t.path())) {
            if (name.find(".saveforge-tmp-") == std::string::npos) continue;
            ++tried;
            if (!test::lockFree(t.path() / name)) ++locked;
        }
        return true;
    });
    ASSERT_TRUE(store.replaceFile(path, bytesOf("new")));
    EXPECT_EQ(tried, 1);
    EXPECT_EQ(locked, 1);
    EXPECT_EQ(contents(path), "new");
}

TEST(DiskFileStore, ReplaceFailsWhenTheFolderCannotHoldTheTemporary) {
    TempFolder t;
    t.file("plain", "a file, not a folder");
    DiskFileStore store;
    EXPECT_FALSE(store.replaceFile((t.path() / "missing" / "x.gam").string(), bytesOf("new")));
    EXPECT_FALSE(store.replaceFile((t.path() / "plain" / "x.gam").string(), bytesOf("new")));
    EXPECT_EQ(contents(t.path() / "plain"), "a file, not a folder");
}

namespace {

enum class FailStep { Write, Sync, Rename };

class FailingStore : public DiskFileStore {
public:
    explicit FailingStore(FailStep step) : step_(step) {}

protected:
    bool writeAll(int fd, std::span<const uint8_t> data) override {
        if (step_ == FailStep::Write) {
            // Half the bytes reach the temporary before the failure.
            DiskFileStore::writeAll(fd, data.first(data.size() / 2));
            return false;
        }
        return DiskFileStore::writeAll(fd, data);
    }
    bool syncFile(int fd) override { return step_ != FailStep::Sync && DiskFileStore::syncFile(fd); }
    bool renameFile(const std::string& from, const std::string& to) override {
        return step_ != FailStep::Rename && DiskFileStore::renameFile(from, to);
    }

private:
    FailStep step_;
};

} // namespace

TEST(DiskFileStore, AFailedStepLeavesTheOldFileAndRemovesTheTemporary) {
    for (FailStep step : {FailStep::Write, FailStep::Sync, FailStep::Rename}) {
        TempFolder t;
        const fs::path target = t.file("Wyrmhold.gam", "old bytes");
        FailingStore store(step);
        EXPECT_FALSE(store.replaceFile(target.string(), bytesOf("new bytes, longer")));
        EXPECT_EQ(contents(target), "old bytes") << int(step);
        EXPECT_EQ(names(t.path()), std::vector<std::string>{"Wyrmhold.gam"}) << int(step);
    }
}

TEST(DiskFileStore, ReplaceThroughALinkReplacesTheLinkedFile) {
    if (const std::string missing = test::missingHere(test::Special::DanglingLink); !missing.empty())
        GTEST_SKIP() << missing;
    TempFolder t;
    const fs::path real = t.file("real.gam", "old");
    fs::create_symlink(real, t.path() / "link.gam");
    DiskFileStore store;
    ASSERT_TRUE(store.replaceFile((t.path() / "link.gam").string(), bytesOf("new")));
    EXPECT_TRUE(fs::is_symlink(t.path() / "link.gam"));
    EXPECT_EQ(contents(real), "new");
}

// ---------------------------------------------------------------- letter case

constexpr const char* kNoCaseToFind =
    "this system's names open in any letter case: a name is used as spelled, nothing is looked up";

TEST(PathCase, FindsEachComponentAsItIsOnDisk) {
    if (!test::kCaseSensitiveNames) GTEST_SKIP() << kNoCaseToFind;
    TempFolder t;
    t.file("SAVE/000000001-quick save/WYRMHOLD.GAM");
    t.folder("save2");
    const std::string base = t.path().string();

    EXPECT_EQ(nameOnDisk(base, "save"), "SAVE");
    EXPECT_EQ(nameOnDisk(base, "save2"), "save2");
    EXPECT_EQ(nameOnDisk(base, "Nothing"), "Nothing");
    EXPECT_EQ(nameOnDisk(base + "/absent", "save"), "save");
    EXPECT_EQ(pathOnDisk(base, {"save", "000000001-Quick Save", "Wyrmhold.gam"}),
              base + "/SAVE/000000001-quick save/WYRMHOLD.GAM");
    // Below a component that is not there, the rest stays as spelled.
    EXPECT_EQ(pathOnDisk(base, {"mpsave", "X", "Wyrmhold.gam"}), base + "/mpsave/X/Wyrmhold.gam");
}

TEST(PathCase, SpellingAsGivenWinsAndSeveralMatchesPickTheSmallest) {
    if (!test::kCaseSensitiveNames) GTEST_SKIP() << kNoCaseToFind;
    TempFolder t;
    t.folder("Save");
    t.folder("sAVE");
    t.folder("SAVE");
    EXPECT_EQ(nameOnDisk(t.path().string(), "Save"), "Save");
    EXPECT_EQ(nameOnDisk(t.path().string(), "save"), "SAVE");
}

TEST(PathCase, OneListingAnswersEveryLookupAsNameOnDiskDoes) {
    if (!test::kCaseSensitiveNames) GTEST_SKIP() << kNoCaseToFind;
    TempFolder t;
    for (const char* name : {"Save", "sAVE", "SAVE", "000000007-Inn", "12-odd name", "Wyrmhold.gam"})
        t.folder(name);
    const std::string base = t.path().string();
    const FolderNames names(base);
    for (const char* name : {"Save", "save", "SAVE", "000000007-INN", "12-ODD NAME", "000000012-odd name",
                             "wyrmhold.GAM", "absent", "", ".", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(names.onDisk(name), nameOnDisk(base, name));
    }
    EXPECT_EQ(names.onDisk("save"), "SAVE");
    EXPECT_EQ(FolderNames(base + "/absent").onDisk("save"), "save");
}

// ---------------------------------------------------------------- saved-game listing

TEST(SaveNumber, ReadsTheFirstNineCharactersAsTheCRuntimeDoes) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"000000001-Quick Save", 1},
        {"000000010-Alpha", 10},
        {"12-Short", 12},
        {"read-me.txt", 0},
        {"  42-x", 42},
        {"\t\n7-x", 7},
        {"+5-x", 5},
        {"-5-x", 4294967291u},
        {"--5-x", 0},
        {"+-5-x", 0},
        {"- 5-x", 0},
        {"-", 0},
        {"12a34-x", 12},
        {"999999999-Max", 999999999},
        {"1234567890-Long", 123456789}, // only nine characters count
        {"         7-x", 0},            // the digit is the tenth character
        {"", 0},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(parseSaveNumber(name), number) << '"' << name << '"';
}

TEST(SaveNumber, RowsNeedAHyphenAndTakeTheNameFromTheEleventhCharacter) {
    EXPECT_FALSE(saveFolderEntry("Quick Save"));
    EXPECT_FALSE(saveFolderEntry(".."));
    const std::tuple<const char*, uint32_t, const char*> cases[] = {
        {"000000001-Quick Save", 1, "Quick Save"},
        {"read-me.txt", 0, "t"},
        {"12-Short", 12, ""},
        {"000000001-", 1, ""},
        {"000000001-X", 1, "X"},
    };
    for (const auto& [folder, number, name] : cases) {
        auto row = saveFolderEntry(folder);
        ASSERT_TRUE(row) << folder;
        EXPECT_EQ(row->saveNumber, number) << folder;
        EXPECT_EQ(row->saveName, name) << folder;
    }
}

TEST(SavedGamePicker, ListsSortedRowsAndBuildsThePathWithTheDoubledSeparator) {
    TempFolder t;
    t.folder("save/000000002-Beta");
    t.folder("save/000000010-Alpha");
    t.folder("save/000000003-Alpha");
    t.folder("save/000000004-alpha");
    t.folder("save/000000001-Quick Save");
    t.folder("save/12-Short");
    t.folder("save/NoHyphen");
    t.file("save/read-me.txt");
    DiskFileStore store;
    RecordingMessages messages;
    SavedGamePicker picker(store, messages, t.prefix());

    ASSERT_TRUE(picker.fill(kSinglePlayerSaves));
    std::vector<std::pair<std::string, uint32_t>> rows;
    for (const auto& r : picker.rows())
        rows.emplace_back(r.saveName, r.saveNumber);
    EXPECT_EQ(
        rows,
        (std::vector<std::pair<std::string, uint32_t>>{
            {"", 12}, {"Alpha", 3}, {"Alpha", 10}, {"alpha", 4}, {"Beta", 2}, {"Quick Save", 1}, {"t", 0}}));
    EXPECT_EQ(picker.selectedRow(), 0);
    EXPECT_TRUE(messages.shown.empty());

    picker.selectRow(5);
    ASSERT_TRUE(picker.accept());
    EXPECT_EQ(picker.selectedPath(), t.prefix() + test::native("save//000000001-Quick Save/Wyrmhold.gam"));
    EXPECT_EQ(picker.selectedName(), "Quick Save");

    picker.selectRow(0);
    ASSERT_TRUE(picker.buildSelectedPath());
    EXPECT_EQ(picker.selectedPath(), t.prefix() + test::native("save//000000012-/Wyrmhold.gam"));
    EXPECT_EQ(picker.selectedName(), "Quick Save") << "only OK takes the name";

    // The second Alpha keeps its own number in the path.
    picker.selectRow(2);
    ASSERT_TRUE(picker.accept());
    EXPECT_EQ(picker.selectedPath(), t.prefix() + test::native("save//000000010-Alpha/Wyrmhold.gam"));
}

TEST(SavedGamePicker, EachKindReadsItsOwnFolderAndAMissingOneIsAnEmptyList) {
    TempFolder t;
    t.folder("save/000000001-Solo");
    DiskFileStore store;
    RecordingMessages messages;
    SavedGamePicker picker(store, messages, t.prefix());

    ASSERT_TRUE(picker.fill(kMultiplayerSaves));
    EXPECT_TRUE(picker.rows().empty());
    EXPECT_EQ(picker.selectedRow(), -1);
    EXPECT_FALSE(picker.accept());
    EXPECT_FALSE(picker.buildSelectedPath());
    EXPECT_EQ(picker.selectedPath(), "");

    t.folder("mpsave/000000007-Together");
    ASSERT_TRUE(picker.fill(kMultiplayerSaves));
    ASSERT_EQ(picker.rows().size(), 1u);
    ASSERT_TRUE(picker.accept());
    EXPECT_EQ(picker.selectedPath(), t.prefix() + test::native("mpsave//000000007-Together/Wyrmhold.gam"));

    ASSERT_TRUE(picker.fill(kSinglePlayerSaves));
    ASSERT_EQ(picker.rows().size(), 1u);
    EXPECT_EQ(picker.rows()[0].saveName, "Solo");
    EXPECT_TRUE(messages.shown.empty());
}

TEST(SavedGamePicker, FindsFoldersWrittenInAnotherLetterCase) {
    if (!test::kCaseSensitiveNames) GTEST_SKIP() << kNoCaseToFind;
    TempFolder t;
    t.file("Save/000000001-Quick Save/WYRMHOLD.GAM", "game");
    DiskFileStore store;
    RecordingMessages messages;
    SavedGamePicker picker(store, messages, "  " + t.path().string() + "\t");
    ASSERT_TRUE(picker.fill(kSinglePlayerSaves));
    ASSERT_TRUE(picker.accept());
    EXPECT_EQ(picker.selectedPath(), t.prefix() + "Save//000000001-Quick Save/WYRMHOLD.GAM");
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(store.readFile(picker.selectedPath(), bytes));
}

TEST(SavedGamePicker, PathsOfEveryRowFromOneListingMatchTheSinglePath) {
    if (!test::kCaseSensitiveNames) GTEST_SKIP() << kNoCaseToFind;
    TempFolder t;
    t.file("SAVE/000000001-quick save/wyrmhold.gam");
    t.file("SAVE/000000002-Inn/Wyrmhold.gam");
    t.folder("SAVE/3-Short");
    t.folder("SAVE/000000004-Tower");
    t.folder("SAVE/000000004-TOWER");
    DiskFileStore store;
    const auto rows = listSaveFolders(store, t.prefix(), kSinglePlayerSaves);
    ASSERT_EQ(rows.size(), 5u);
    const SavedGamePaths paths(t.prefix(), kSinglePlayerSaves);
    for (const SaveFolderEntry& row : rows) {
        SCOPED_TRACE(row.folderName);
        EXPECT_EQ(paths.path(row), savedGamePath(t.prefix(), kSinglePlayerSaves, row));
    }
    EXPECT_EQ(paths.path(*saveFolderEntry("000000001-QUICK SAVE")),
              t.prefix() + "SAVE//000000001-quick save/wyrmhold.gam");
}

TEST(Pickers, AnEmptyGamePathShowsTheirOwnWarningAndCancels) {
    DiskFileStore store;
    for (const std::string gamePath : {"", "   ", "\t\r\n"}) {
        RecordingMessages messages;
        SavedGamePicker saves(store, messages, gamePath);
        EXPECT_FALSE(saves.fill(kSinglePlayerSaves));
        ExportedCharacterPicker characters(store, messages, gamePath);
        EXPECT_FALSE(characters.open());
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].text,
                  "Unable to find Wyrmhold. Set the path under the Settings menu option.");
        EXPECT_EQ(messages.shown[1].text,
                  "Unable to find Wyrmhold. Use the Settings menu option to change the path.");
        for (const Shown& s : messages.shown) {
            EXPECT_EQ(s.title, "Saveforge");
            EXPECT_EQ(s.buttons, MsgButtons::Ok);
            EXPECT_EQ(s.icon, MsgIcon::Warning);
        }
    }
}

// ---------------------------------------------------------------- exported characters

TEST(LastModified, FormatsMonthDayYearAndTimeInUtc) {
    const std::pair<int64_t, const char*> cases[] = {
        {916409100, "01/15/1999 at 14:05"},
        {0, "01/01/1970 at 00:00"},
        {978307140, "12/31/2000 at 23:59"},
    };
    for (const auto& [utc, text] : cases)
        EXPECT_EQ(formatLastModified(utc), text) << utc;
}

TEST(ExportedCharacterPicker, ListsLowerCasedNamesWithTheStoredCharacterName) {
    TempFolder t;
    setMtime(t.file("characters/Ranger1.CHR", chrHeader("Ranger")), 916409100);
    t.file("characters/bard.chr", chrHeader("Bard") + "record bytes");
    t.file("characters/full.chr", chrHeader("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    t.file("characters/short.chr", "12345");
    t.file("characters/nine.chr", "123456789");
    t.file("characters/notes.txt", chrHeader("Nobody"));
    DiskFileStore store;
    RecordingMessages messages;
    ExportedCharacterPicker picker(store, messages, t.path().string());

    ASSERT_TRUE(picker.open());
    EXPECT_TRUE(messages.shown.empty());
    // Where names tell case apart the folder is found as it is spelled on disk.
    const std::string folder =
        t.prefix() + (test::kCaseSensitiveNames ? "characters" : "Characters") + sys::kSeparator;
    EXPECT_EQ(picker.folder(), folder);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& r : picker.rows())
        rows.emplace_back(r.fileName, r.characterName);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"bard.chr", "Bard"},
                                                                      {"full.chr", "ABCDEFGHIJKLMNOPQRSTU"},
                                                                      {"nine.chr", "9"},
                                                                      {"ranger1.chr", "Ranger"},
                                                                      {"short.chr", ""}}));
    EXPECT_EQ(picker.rows()[3].lastModified, "01/15/1999 at 14:05");
    EXPECT_EQ(picker.selectedRow(), 0);

    // The path uses the name as the file system has it, so the file opens.
    picker.selectRow(3);
    ASSERT_TRUE(picker.accept());
    EXPECT_EQ(picker.selectedPath(), folder + "Ranger1.CHR");
    EXPECT_EQ(picker.selectedName(), "Ranger");
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(store.readFile(picker.selectedPath(), bytes));
}

TEST(ExportedCharacterPicker, AFolderWithoutCharactersGivesNoRows) {
    TempFolder t;
    DiskFileStore store;
    RecordingMessages messages;
    ExportedCharacterPicker picker(store, messages, t.path().string());
    ASSERT_TRUE(picker.open());
    EXPECT_EQ(picker.folder(), t.prefix() + "Characters" + sys::kSeparator);
    EXPECT_TRUE(picker.rows().empty());
    EXPECT_EQ(picker.selectedRow(), -1);
    EXPECT_FALSE(picker.accept());
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ExportedCharacterPicker, AnEntryThatCannotBeOpenedEndsThePicker) {
    for (const char* kind : {"link", "folder"}) {
        if (std::string(kind) == "link" && !test::missingHere(test::Special::DanglingLink).empty()) continue;
        TempFolder t;
        t.file("Characters/bard.chr", chrHeader("Bard"));
        if (std::string(kind) == "link")
            fs::create_symlink(t.path() / "nowhere", t.path() / "Characters/Gone.CHR");
        else
            t.folder("Characters/Gone.CHR");
        DiskFileStore store;
        RecordingMessages messages;
        ExportedCharacterPicker picker(store, messages, t.path().string());
        EXPECT_FALSE(picker.open()) << kind;
        EXPECT_TRUE(picker.rows().empty()) << kind;
        ASSERT_EQ(messages.shown.size(), 1u) << kind;
        EXPECT_EQ(messages.shown[0].text, "Unable to open file: gone.chr");
        EXPECT_EQ(messages.shown[0].title, "File Error");
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
    }
}

// ---------------------------------------------------------------- game path

TEST(GameFolderPrefix, TrimsAndEndsInExactlyOneSeparator) {
    // '|' is the separator the prefix gets: the system's own.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"   ", ""},
        {" \t\r\n", ""},
        {"/games/Wyrmhold", "/games/Wyrmhold|"},
        {"/games/Wyrmhold/", "/games/Wyrmhold/"},
        {"  /games/Wyrmhold/", "/games/Wyrmhold/"},
        {"\t/games/Wyrmhold \r\n", "/games/Wyrmhold|"},
        {"/games/my game/", "/games/my game/"},
        {"/", "/"},
        // On Windows a backslash ends it too; elsewhere it is part of a name.
        {"D:\\Game", "D:\\Game|"},
        {"  D:\\Game\\", kPathSeparator == '\\' ? "D:\\Game\\" : "D:\\Game\\|"},
    };
    for (auto& [path, prefix] : cases) {
        for (char& c : prefix)
            if (c == '|') c = kPathSeparator;
        EXPECT_EQ(gameFolderPrefix(path), prefix) << '"' << path << '"';
    }
}

TEST(StartupGamePath, TheSettingComesFirstAndTheRegistrationOnlyWhenItIsEmpty) {
    struct Case {
        const char* stored;
        std::optional<std::string> registered;
        const char* expected;
        bool asksRegistration;
    };
    const Case cases[] = {
        {"/games/Wyrmhold", "/registered", "/games/Wyrmhold", false},
        {"   ", "/registered", "   ", false}, // blanks are a value, kept as stored
        {"", "/registered", "/registered", true},
        {"", "/registered/no-separator", "/registered/no-separator", true},
        {"", std::nullopt, "", true},
    };
    for (const Case& c : cases) {
        int asked = 0;
        std::string got = startupGamePath(c.stored, [&] {
            ++asked;
            return c.registered;
        });
        EXPECT_EQ(got, c.expected) << '"' << c.stored << '"';
        EXPECT_EQ(asked, c.asksRegistration ? 1 : 0) << '"' << c.stored << '"';
    }
}

// ---------------------------------------------------------------- Wine registration

TEST(WineRegistry, ReadsTheStringValueOfTheKey) {
    const std::string key = kRegistrationKey;
    const std::string head =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n";
    const std::string section =
        "[Software\\\\Microsoft\\\\DirectPlay\\\\Applications\\\\Wyrmhold] 1700000000\n"
        "#time=1da0000000000000\n";
    const std::string long259(257, 'a'), long260(258, 'a');
    struct Case {
        std::string text;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {head + section + "\"Guid\"=\"{x}\"\n\"Path\"=\"C:\\\\Games\\\\Wyrmhold\"\n", "C:\\Games\\Wyrmhold"},
        {head + section + "\"path\"=str(2):\"D:\\\\Game\"\n", "D:\\Game"},
        {head + "[software\\\\microsoft\\\\directplay\\\\applications\\\\WYRMHOLD] "
                "1\r\n\"Path\"=\"E:\\\\G\"\r\n",
         "E:\\G"},
        {head + section + "\"Path\"=\"C:\\\\Spiel \\x00e4\\\"x\\\"\"\n", "C:\\Spiel \xC3\xA4\"x\""},
        {head + section + "\"Path\"=dword:00000001\n", std::nullopt},
        {head + section + "\n[Software\\\\Other] 1\n\"Path\"=\"C:\\\\Wrong\"\n", std::nullopt},
        {head + "[Software\\\\Microsoft\\\\DirectPlay\\\\Applications\\\\Wyrmhold\\\\Sub] 1\n"
                "\"Path\"=\"C:\\\\Wrong\"\n",
         std::nullopt},
        {head + section + "\"Path\"=\"C:" + long259 + "\"\n", "C:" + long259},
        {head + section + "\"Path\"=\"C:" + long260 + "\"\n", std::nullopt}, // does not fit 260 bytes
        {head, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readRegistryString(c.text, key, "Path"), c.value) << c.text;
}

TEST(WineRegistry, PrefixFolderFromTheEnvironment) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine prefixes are where a Linux player's game is registered";
#endif
    EXPECT_EQ(winePrefixFolder("/opt/prefix", "/home/u"), "/opt/prefix");
    EXPECT_EQ(winePrefixFolder("", "/home/u"), "/home/u/.wine");
    EXPECT_EQ(winePrefixFolder(nullptr, "/home/u"), "/home/u/.wine");
    EXPECT_EQ(winePrefixFolder(nullptr, nullptr), "");
}

TEST(WineRegistry, MapsTheRegisteredFolderThroughDosdevices) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine prefixes are where a Linux player's game is registered";
#endif
    TempFolder t;
    const fs::path prefix = t.folder("prefix");
    t.folder("prefix/drive_c/Games/Wyrmhold");
    t.folder("prefix/dosdevices");
    fs::create_symlink("../drive_c", prefix / "dosdevices/c:");
    const std::string driveC = fs::canonical(prefix / "drive_c").string();
    const auto reg = [&](const std::string& key, const std::string& value) {
        t.file("prefix/system.reg",
               "WINE REGISTRY Version 2\n\n[" + key + "] 1700000000\n\"Path\"=\"" + value + "\"\n");
    };
    const std::string key = "Software\\\\Microsoft\\\\DirectPlay\\\\Applications\\\\Wyrmhold";

    reg(key, "C:\\\\GAMES\\\\wyrmhold");
    EXPECT_EQ(wineGameRegistration(prefix.string()), driveC + "/Games/Wyrmhold");
    reg(key, "c:\\\\Games\\\\Wyrmhold\\\\");
    EXPECT_EQ(wineGameRegistration(prefix.string()), driveC + "/Games/Wyrmhold/");
    reg("Software\\\\Wow6432Node\\\\Microsoft\\\\DirectPlay\\\\Applications\\\\Wyrmhold", "C:\\\\Games");
    EXPECT_EQ(wineGameRegistration(prefix.string()), driveC + "/Games");
    reg(key, "D:\\\\Games");
    EXPECT_EQ(wineGameRegistration(prefix.string()), std::nullopt) << "the prefix has no drive d:";
    reg(key, "\\\\\\\\server\\\\share");
    EXPECT_EQ(wineGameRegistration(prefix.string()), std::nullopt);
    fs::remove(prefix / "system.reg");
    EXPECT_EQ(wineGameRegistration(prefix.string()), std::nullopt);
    EXPECT_EQ(wineGameRegistration((t.path() / "no-prefix").string()), std::nullopt);
}

// A save's neighbour copied into a new save: whole and with its mode, or not at all.
TEST(CopyRegularFile, CopiesARegularFileWithItsModeAndNothingElse) {
    TempFolder t;
    const fs::path from = t.file("Quick.sav", "the game's own");
    fs::permissions(from, fs::perms(0640));
    const bool links = test::missingHere(test::Special::DanglingLink).empty();
    if (links) fs::create_symlink(from, t.path() / "link");
    if (test::missingHere(test::Special::Fifo).empty())
        test::makeSpecial(test::Special::Fifo, t.path(), "pipe", {});
    t.folder("folder");
    const fs::path into = t.folder("new");
    const struct {
        const char* name;
        Copied result;
    } kCases[] = {{"Quick.sav", Copied::Done},
                  {"link", Copied::NotRegular},
                  {"pipe", Copied::NotRegular},
                  {"folder", Copied::NotRegular},
                  {"missing", Copied::Gone}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string missing = test::missingHere(
            c.name == std::string("link") ? test::Special::DanglingLink : test::Special::Fifo);
        if ((c.name == std::string("link") || c.name == std::string("pipe")) && !missing.empty()) {
            std::printf("not here: %s (%s)\n", c.name, missing.c_str());
            continue;
        }
        std::string why;
        EXPECT_EQ(copyRegularFile((t.path() / c.name).string(), (into / c.name).string(), why), c.result);
        EXPECT_EQ(why, "");
        EXPECT_EQ(fs::exists(fs::symlink_status(into / c.name)), c.result == Copied::Done);
    }
    EXPECT_EQ(contents(into / "Quick.sav"), "the game's own");
    if (test::kPosixModes) {
        EXPECT_EQ(modeOf(into / "Quick.sav"), 0640u);
    }

    // Never over something already there.
    std::string why;
    EXPECT_EQ(copyRegularFile(from.string(), (into / "Quick.sav").string(), why), Copied::Failed);
    EXPECT_EQ(why, std::strerror(EEXIST));
    EXPECT_EQ(contents(into / "Quick.sav"), "the game's own");
}

TEST(CopyRegularFile, AFileWrittenWhileItIsCopiedIsNotCopied) {
    const struct {
        const char* label;
        std::optional<DuringRead> what;
    } kCases[] = {
        {"left alone", std::nullopt},
        {"ends before its size", DuringRead::EndsEarly},
        {"grows", DuringRead::Grows},
        {"rewritten in place, same size and time", DuringRead::RewrittenInPlace},
        // Not told from a write without reading both again: taken for one.
        {"linked and unlinked", DuringRead::LinkedAndUnlinked},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        TempFolder t;
        const std::string text(3u << 20, 'q'); // several steps of the copy
        const fs::path from = t.file("Quick.sav", text), to = t.path() / "copy.sav";
        ::usleep(30000);
        int calls = 0;
        const auto readCall = [&](int fd, void* buf, size_t n) -> ssize_t {
            if (calls > 0 && c.what == DuringRead::EndsEarly) return 0;
            const ssize_t got = sys::readSome(fd, buf, n);
            if (calls++ == 0 && c.what) {
                switch (*c.what) {
                case DuringRead::Grows:
                    test::appendTo(from, "more");
                    break;
                case DuringRead::RewrittenInPlace:
                    test::rewriteInPlace(from, 10, "b");
                    break;
                case DuringRead::LinkedAndUnlinked:
                    fs::create_hard_link(from, from.string() + ".kept");
                    EXPECT_TRUE(fs::remove(from.string() + ".kept"));
                    break;
                case DuringRead::EndsEarly:
                    break;
                }
            }
            return got;
        };
        std::string why;
        const Copied result = copyRegularFile(from.string(), to.string(), why, readCall);
        EXPECT_EQ(result, c.what ? Copied::Failed : Copied::Done);
        EXPECT_EQ(why, c.what ? "The file changed while it was read" : "");
        EXPECT_EQ(fs::exists(to), !c.what) << "no half copy is left";
        if (!c.what) {
            EXPECT_EQ(contents(to), text);
        }
    }
}

// The lock tells a temporary being written from one whose writer is gone.
TEST(TemporaryFiles, AWriterLocksItsOwnAndACleanerTakesOnlyWhatNobodyHolds) {
    TempFolder t;
    // A writer's lock holds only while the path still names its file.
    const fs::path mine = t.file(".a.saveforge-tmp-Ab3dE9", "mine");
    int fd = sys::openForReading(mine.string());
    EXPECT_TRUE(lockAsWriter(fd, mine.string()));
    EXPECT_FALSE(removeIfAbandoned(mine.string())) << "held by its writer";
    EXPECT_TRUE(fs::exists(mine));
    sys::closeFile(fd);
    // Windows may keep a removed file's name until its last handle closes:
    // no other file can take the name meanwhile.
    bool replacedMade = !test::underWine();
    for (const char* what : {"removed", "replaced"}) {
        SCOPED_TRACE(what);
        if (test::underWine()) {
            // Windows marks a file removed while open; Wine keeps it openable by its name, unmarked.
            std::printf("not under Wine: a writer's temporary %s before its lock\n", what);
            continue;
        }
        const fs::path p = t.file(std::string(".b.saveforge-tmp-") + what, "taken");
        fd = sys::openForReading(p.string());
        fs::remove(p);
        if (std::string(what) == "replaced") t.file(p.filename(), "another");
        EXPECT_FALSE(lockAsWriter(fd, p.string()));
        sys::closeFile(fd);
        if (std::string(what) == "replaced") replacedMade = fs::exists(p);
    }
    // Locked by a cleaner at that moment: make another.
    const fs::path cleaned = t.file(".c.saveforge-tmp-Cl34n3", "x");
    {
        const test::HeldLock cleaner(cleaned);
        ASSERT_TRUE(cleaner.held());
        fd = sys::openForReading(cleaned.string());
        EXPECT_FALSE(lockAsWriter(fd, cleaned.string()));
        sys::closeFile(fd);
    }

    // A cleaner removes files and folders nobody holds, and nothing else.
    const fs::path folder = t.folder(".saveforge.newsave.k1113d");
    t.file(folder.filename() / "Quick.sav", "copied");
    const fs::path held = t.folder(".saveforge.newsave.w0rk1n");
    t.file(held.filename() / "Quick.sav", "copying");
    auto writer = std::make_unique<test::HeldLock>(held);
    ASSERT_TRUE(writer->held());
    // Where links can be made: a link is nobody's temporary.
    const bool links = test::missingHere(test::Special::DanglingLink).empty();
    if (links) fs::create_symlink(mine, t.path() / ".d.saveforge-tmp-L1nk00");
    EXPECT_TRUE(removeIfAbandoned(mine.string()));
    EXPECT_TRUE(removeIfAbandoned(folder.string()));
    EXPECT_FALSE(removeIfAbandoned(held.string()));
    EXPECT_FALSE(removeIfAbandoned((t.path() / ".d.saveforge-tmp-L1nk00").string()));
    EXPECT_FALSE(removeIfAbandoned((t.path() / "absent").string()));
    writer.reset();
    std::vector<std::string> left{".b.saveforge-tmp-replaced", ".c.saveforge-tmp-Cl34n3",
                                  ".d.saveforge-tmp-L1nk00", ".saveforge.newsave.w0rk1n"};
    if (!links) left.erase(left.begin() + 2);
    if (!replacedMade) left.erase(left.begin());
    EXPECT_EQ(names(t.path()), left);
    EXPECT_EQ(names(held), std::vector<std::string>{"Quick.sav"});
}
