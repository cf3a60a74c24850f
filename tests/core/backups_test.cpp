// SPDX-License-Identifier: GPL-3.0-or-later
// The copies kept of a file before the store replaces it: when one is taken,
// how many stay, and that a copy that cannot be made stops the save.
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "support/Builders.h"
#include "support/Fakes.h"
#include "support/SpecialPaths.h"
#include "support/TestDisk.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace wh;
using namespace wh::test;
namespace fs = std::filesystem;

namespace {

using Bytes8 = std::vector<uint8_t>;

Bytes8 bytesOf(const std::string& text) {
    return Bytes8(text.begin(), text.end());
}

Bytes8 readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes8(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const Bytes8& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Links refused, as across file systems: the copy is written instead.
class CopyingBackups : public Backups {
public:
    using Backups::Backups;

protected:
    bool linkFile(const std::string&, const std::string&) override { return false; }
};

class RenameFails : public DiskFileStore {
protected:
    bool renameFile(const std::string&, const std::string&) override { return false; }
};

class BackupsTest : public ::testing::TestWithParam<bool> {
protected:
    fs::path dir =
        fs::temp_directory_path() / ("saveforge-backups-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path game = dir / "game" / "000000001-Quick Save" / "Wyrmhold.gam";
    std::unique_ptr<Backups> backups;
    DiskFileStore store;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(game.parent_path());
        backups = makeBackups(dir / "data" / "backups");
        store.setReplaceHook(backups.get());
    }
    void TearDown() override { fs::remove_all(dir); }

    std::unique_ptr<Backups> makeBackups(const fs::path& root) const {
        if (GetParam()) return std::make_unique<CopyingBackups>(root.string());
        return std::make_unique<Backups>(root.string());
    }
    std::vector<Bytes8> kept() const {
        std::vector<Bytes8> out;
        for (const BackupEntry& e : backups->list(game.string()))
            out.push_back(readAll(e.path));
        return out;
    }
    bool replace(const std::string& text) { return store.replaceFile(game.string(), bytesOf(text)); }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(LinkOrCopy, BackupsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Copied" : "Linked"; });

TEST_P(BackupsTest, KeepsTheOldFileBeforeTheFirstReplaceAndAgainAfterAnOutsideWrite) {
    writeAll(game, bytesOf("as the game wrote it"));
    ASSERT_TRUE(replace("first save"));
    EXPECT_EQ(kept(), std::vector<Bytes8>{bytesOf("as the game wrote it")});
    EXPECT_EQ(readAll(game), bytesOf("first save"));

    // Its own last write is not kept again.
    ASSERT_TRUE(replace("second save"));
    EXPECT_EQ(kept().size(), 1u);

    // Someone else wrote the file since: that version is kept.
    writeAll(game, bytesOf("the game again"));
    ASSERT_TRUE(replace("third save"));
    EXPECT_EQ(kept(), (std::vector<Bytes8>{bytesOf("the game again"), bytesOf("as the game wrote it")}));

    // Named by the time in UTC, extension kept; the game folder gets nothing new.
    const std::vector<BackupEntry> entries = backups->list(game.string());
    EXPECT_EQ(entries[0].timeUtc.size(), 24u);
    EXPECT_EQ(entries[0].timeUtc.back(), 'Z');
    EXPECT_EQ(fs::path(entries[0].path).extension(), ".gam");
    EXPECT_EQ(entries[0].size, bytesOf("the game again").size());
    EXPECT_EQ(std::distance(fs::directory_iterator(game.parent_path()), fs::directory_iterator()), 1);
}

TEST_P(BackupsTest, ANewFileHasNothingToKeep) {
    ASSERT_TRUE(replace("new"));
    EXPECT_TRUE(kept().empty());
}

// The ring of ten rotates every copy but the first: the file as it was
// before it was first replaced stays, however many saves follow.
TEST_P(BackupsTest, TheFirstCopyAndTheNewestNineStay) {
    writeAll(game, bytesOf("v0"));
    for (int i = 1; i <= 12; ++i) {
        backups->forget(game.string()); // a new session each time
        ASSERT_TRUE(replace("v" + std::to_string(i)));
        SCOPED_TRACE("after save " + std::to_string(i));
        std::vector<Bytes8> want;
        for (int v = i - 1; v >= 0 && want.size() < Backups::kKept - 1; --v)
            want.push_back(bytesOf("v" + std::to_string(v)));
        if (want.back() != bytesOf("v0")) want.push_back(bytesOf("v0"));
        EXPECT_EQ(kept(), want);
        const std::vector<BackupEntry> entries = backups->list(game.string());
        for (size_t k = 0; k < entries.size(); ++k)
            EXPECT_EQ(entries[k].first, k + 1 == entries.size()) << k;
    }
}

// Save As writes its new save's file in a hidden folder, sets its mode and
// renames the folder: the file is still this session's own write, also when
// its path runs through a link, so the next save keeps no copy of it.
TEST_P(BackupsTest, AFileItsCallerMovedIsStillTheSessionsOwn) {
    if (const std::string missing = test::missingHere(test::Special::DanglingLink); !missing.empty())
        GTEST_SKIP() << "the path runs through a link: " << missing;
    fs::create_directories(dir / "real" / "hidden");
    fs::create_symlink(dir / "real", dir / "via");
    const fs::path built = dir / "via" / "hidden" / "Wyrmhold.gam",
                   placed = dir / "via" / "placed" / "Wyrmhold.gam";
    ASSERT_TRUE(store.replaceFile(built.string(), bytesOf("made")));
    fs::permissions(built, fs::perms(0600));
    fs::rename(dir / "real" / "hidden", dir / "real" / "placed");
    backups->moved(built.string(), placed.string());
    ASSERT_TRUE(store.replaceFile(placed.string(), bytesOf("saved again")));
    EXPECT_TRUE(backups->list(placed.string()).empty());

    // Written by someone else since: that is kept, as anywhere.
    writeAll(placed, bytesOf("the game"));
    ASSERT_TRUE(store.replaceFile(placed.string(), bytesOf("saved over")));
    EXPECT_EQ(backups->list(placed.string()).size(), 1u);
}

// A copy written where no link could be made goes through a temporary; one a
// killed save left is cleared at the next copy, one being written is not.
TEST_P(BackupsTest, WhatAKilledCopyLeftIsClearedAndALiveOneStays) {
    writeAll(game, bytesOf("as it was"));
    ASSERT_TRUE(replace("first save"));
    const fs::path folder = backups->folderFor(game.string());
    const fs::path killed = folder / ".0000000002-2024-05-01T18-04-09.120Z.gam.saveforge-tmp-K1113d",
                   live = folder / ".0000000003-2024-05-01T18-04-09.120Z.gam.saveforge-tmp-L1v3ok";
    writeAll(killed, bytesOf("half"));
    writeAll(live, bytesOf("being written"));
    auto writer = std::make_unique<test::HeldLock>(live);
    ASSERT_TRUE(writer->held());
    writeAll(game, bytesOf("the game again"));
    ASSERT_TRUE(replace("second save"));
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(live));
    writer.reset();
    EXPECT_EQ(kept(), (std::vector<Bytes8>{bytesOf("the game again"), bytesOf("as it was")}));
}

TEST_P(BackupsTest, EachFileHasItsOwnFolder) {
    const fs::path other = dir / "game" / "000000002-Road" / "Wyrmhold.gam";
    fs::create_directories(other.parent_path());
    writeAll(game, bytesOf("one"));
    writeAll(other, bytesOf("two"));
    ASSERT_TRUE(replace("x"));
    ASSERT_TRUE(store.replaceFile(other.string(), bytesOf("y")));
    EXPECT_NE(backups->folderFor(game.string()), backups->folderFor(other.string()));
    EXPECT_EQ(readAll(backups->list(other.string()).at(0).path), bytesOf("two"));
    EXPECT_EQ(kept(), std::vector<Bytes8>{bytesOf("one")});
    // Another spelling of the same path is the same file.
    EXPECT_EQ(backups->folderFor(
                  (game.parent_path() / ".." / game.parent_path().filename() / "Wyrmhold.gam").string()),
              backups->folderFor(game.string()));
}

TEST_P(BackupsTest, ABackupThatCannotBeWrittenStopsTheSave) {
    writeAll(game, bytesOf("old"));
    // The backup folder cannot be made: a file stands where it would go.
    writeAll(dir / "blocker", bytesOf(""));
    auto blocked = makeBackups(dir / "blocker" / "backups");
    store.setReplaceHook(blocked.get());

    EXPECT_FALSE(replace("new"));
    EXPECT_EQ(readAll(game), bytesOf("old"));
    EXPECT_EQ(std::distance(fs::directory_iterator(game.parent_path()), fs::directory_iterator()), 1);
    ASSERT_EQ(store.lastFailure().fault, FileFault::HookRefused);
    const std::string why = store.lastFailure().hookText;
    EXPECT_NE(why.find("The file was not saved: its backup could not be written to"), std::string::npos)
        << why;

    // The document says so and never "File Saved.".
    RecordingMessages msgs;
    CWHEditDoc doc(store, msgs);
    writeAll(game, buildSavedGame(typicalGame(2, 1)));
    const Bytes8 before = readAll(game);
    ASSERT_TRUE(doc.openSavedGame(game.string(), "Quick Save"));
    EXPECT_FALSE(doc.OnSave());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].text.find("its backup could not be written"), std::string::npos);
    EXPECT_EQ(readAll(game), before);
}

TEST_P(BackupsTest, AReplaceWhoseRenameFailsTakesItsBackupAway) {
    writeAll(game, bytesOf("old"));
    RenameFails failing;
    failing.setReplaceHook(backups.get());
    EXPECT_FALSE(failing.replaceFile(game.string(), bytesOf("new")));
    EXPECT_EQ(readAll(game), bytesOf("old"));
    EXPECT_TRUE(kept().empty());
    // Nothing was written, so the next replace still keeps the old file.
    ASSERT_TRUE(replace("new"));
    EXPECT_EQ(kept(), std::vector<Bytes8>{bytesOf("old")});
}

TEST_P(BackupsTest, RestorePutsACopyBackAndKeepsTheCurrentFile) {
    writeAll(game, bytesOf("original"));
    ASSERT_TRUE(replace("edited"));
    const std::string copy = backups->list(game.string()).at(0).path;

    std::string why;
    ASSERT_TRUE(backups->restore(store, game.string(), copy, why)) << why;
    EXPECT_EQ(readAll(game), bytesOf("original"));
    // Even though this session wrote "edited" itself, it is kept: the restore can be undone.
    EXPECT_EQ(kept(), (std::vector<Bytes8>{bytesOf("edited"), bytesOf("original")}));

    EXPECT_FALSE(backups->restore(store, game.string(), (dir / "missing").string(), why));
    EXPECT_NE(why.find("Unable to read the backup"), std::string::npos);
    EXPECT_EQ(readAll(game), bytesOf("original"));
}

TEST_P(BackupsTest, CopiesStampedByAClockThatRanAheadNeverPushOutTheNewOne) {
    // Ten copies taken while the clock was a long way ahead, named as
    // copies were before they were numbered, and as they are now.
    const struct {
        const char* label;
        std::string (*name)(int i);
    } kNamings[] = {
        {"time alone", [](int i) { return "2099-01-01T00-00-0" + std::to_string(i) + ".000Z.gam"; }},
        {"numbered",
         [](int i) {
             return "00000000" + std::to_string(i + 10) + "-2099-01-01T00-00-0" + std::to_string(i) +
                    ".000Z.gam";
         }},
    };
    for (const auto& naming : kNamings) {
        SCOPED_TRACE(naming.label);
        const fs::path folder = backups->folderFor(game.string());
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (int i = 0; i < 10; ++i)
            writeAll(folder / naming.name(i), bytesOf("ahead " + std::to_string(i)));
        writeAll(game, bytesOf("current"));
        backups->forget(game.string());

        ASSERT_TRUE(replace("saved"));
        std::vector<Bytes8> want{bytesOf("current")};
        for (int i = 9; i >= 2; --i)
            want.push_back(bytesOf("ahead " + std::to_string(i)));
        // The oldest stays too, so the second oldest goes.
        want.push_back(bytesOf("ahead 0"));
        EXPECT_EQ(kept(), want);
        // The fresh copy shows the time it was really taken.
        EXPECT_LT(backups->list(game.string()).at(0).timeUtc, "2099");

        // A restore keeps the file it replaces, whatever the others say.
        std::string why;
        ASSERT_TRUE(backups->restore(store, game.string(), backups->list(game.string()).at(5).path, why))
            << why;
        EXPECT_EQ(readAll(game), bytesOf("ahead 5"));
        EXPECT_EQ(kept().at(0), bytesOf("saved"));
        EXPECT_EQ(kept().size(), Backups::kKept);
    }
}

TEST_P(BackupsTest, ALinkAKilledSaveLeftIsNotTakenForACopy) {
    writeAll(game, bytesOf("as it was"));
    ASSERT_TRUE(replace("first save"));
    // Killed between the link and the rename: the newest "copy" is the live file.
    const fs::path folder = backups->folderFor(game.string());
    fs::create_hard_link(game, folder / "0000000002-2024-05-01T18-04-09.120Z.gam");
    EXPECT_EQ(kept(), std::vector<Bytes8>{bytesOf("as it was")});

    // The game writes it in place; the next save keeps what is there now, once.
    std::ofstream(game, std::ios::binary | std::ios::trunc) << "in place";
    EXPECT_EQ(kept(), std::vector<Bytes8>{bytesOf("as it was")});
    backups->forget(game.string());
    ASSERT_TRUE(replace("second save"));
    EXPECT_EQ(kept(), (std::vector<Bytes8>{bytesOf("in place"), bytesOf("as it was")}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_P(BackupsTest, ASameSizeWriteThatPutTheTimeBackIsKept) {
    writeAll(game, bytesOf("from the game"));
    ASSERT_TRUE(replace("OURS! saved"));
    // Later than our save's change time, so the clock has moved on.
    ::usleep(30000);
    // Someone else writes as many bytes in place and sets the time back.
    test::rewriteInPlace(game, 0, "THEIR");

    ASSERT_TRUE(replace("our next save"));
    EXPECT_EQ(kept(), (std::vector<Bytes8>{bytesOf("THEIR saved"), bytesOf("from the game")}));
}

TEST_P(BackupsTest, ACopyHasTheOriginalsPermissionsInFoldersOfTheOwnerAlone) {
#ifdef _WIN32
    // Windows keeps no permission bits: the copies' folders carry an access
    // list that lets the user alone in, and the copies inherit it.
    writeAll(game, bytesOf("secret"));
    ASSERT_TRUE(replace("saved"));
    for (const fs::path& folder : {fs::path(backups->root()), fs::path(backups->folderFor(game.string()))})
        EXPECT_EQ(test::othersAllowedIn(folder), "") << folder;
#else
    // With no mask at all nothing is narrowed by accident.
    const mode_t mask = ::umask(0);
    for (mode_t mode : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        writeAll(game, bytesOf("secret"));
        ASSERT_EQ(::chmod(game.c_str(), mode), 0);
        backups->forget(game.string());
        ASSERT_TRUE(replace("saved"));
        struct stat st;
        ASSERT_EQ(::stat(backups->list(game.string()).at(0).path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    ::umask(mask);
    for (const fs::path& folder : {fs::path(backups->root()), fs::path(backups->folderFor(game.string()))}) {
        struct stat st;
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
    }
#endif
}

TEST_P(BackupsTest, ARestoreIntoAFolderThatIsGoneSaysWhy) {
    writeAll(game, bytesOf("original"));
    ASSERT_TRUE(replace("edited"));
    const std::string copy = backups->list(game.string()).at(0).path;
    fs::remove_all(game.parent_path());
    std::string why;
    EXPECT_FALSE(backups->restore(store, game.string(), copy, why));
    EXPECT_NE(why.find(game.string()), std::string::npos) << why;
    EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
    EXPECT_EQ(readAll(copy), bytesOf("original"));
}

namespace {

// A disk that is full: every write of a copy fails as write(2) does.
class FullDisk : public DiskFileStore {
protected:
    bool writeAll(int, std::span<const uint8_t>) override {
        errno = ENOSPC;
        return false;
    }
};

class BackupsOnAFullDisk : public CopyingBackups {
public:
    using CopyingBackups::CopyingBackups;

protected:
    DiskFileStore& copyStore() override { return full_; }

private:
    FullDisk full_;
};

} // namespace

TEST(BackupFailure, ACopyThatDoesNotFitSaysSo) {
    const fs::path dir = fs::temp_directory_path() / ("saveforge-backup-full-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path game = dir / "game" / "Wyrmhold.gam";
    writeAll((fs::create_directories(game.parent_path()), game), bytesOf("old"));
    BackupsOnAFullDisk backups((dir / "backups").string());
    DiskFileStore store;
    store.setReplaceHook(&backups);
    EXPECT_FALSE(store.replaceFile(game.string(), bytesOf("new")));
    EXPECT_EQ(readAll(game), bytesOf("old"));
    ASSERT_EQ(store.lastFailure().fault, FileFault::HookRefused);
    EXPECT_EQ(store.lastFailure().reason, "No space left on device");
    const std::string why = store.lastFailure().hookText;
    EXPECT_NE(why.find("its backup could not be written to"), std::string::npos) << why;
    EXPECT_NE(why.find("(No space left on device)"), std::string::npos) << why;
    fs::remove_all(dir);
}

TEST(SameFile, ComparesTheFileNotTheSpelling) {
    const fs::path dir = fs::temp_directory_path() / ("saveforge-same-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writeAll(dir / "a", bytesOf("a"));
    writeAll(dir / "b", bytesOf("a"));
    fs::create_hard_link(dir / "a", dir / "hard");
    EXPECT_TRUE(sameFile((dir / "a").string(), (dir / "." / "a").string()));
    EXPECT_TRUE(sameFile((dir / "a").string(), (dir / "hard").string()));
    if (test::missingHere(test::Special::DanglingLink).empty()) {
        fs::create_symlink(dir / "a", dir / "link");
        EXPECT_TRUE(sameFile((dir / "a").string(), (dir / "link").string()));
    }
    // Where names open in any case, another spelling is the same file too.
    if (!test::kCaseSensitiveNames) {
        EXPECT_TRUE(sameFile((dir / "a").string(), (dir / "A").string()));
    }
    EXPECT_FALSE(sameFile((dir / "a").string(), (dir / "b").string()));
    EXPECT_FALSE(sameFile((dir / "a").string(), (dir / "gone").string()));
    fs::remove_all(dir);
}
