// The copies kept of a file before the store replaces it: when one is taken,
// how many stay, and that a copy that cannot be made stops the save.
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "support/Builders.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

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
        for (const BackupEntry& e : backups->list(game))
            out.push_back(readAll(e.path));
        return out;
    }
    bool replace(const std::string& text) { return store.replaceFile(game, bytesOf(text)); }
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
    const std::vector<BackupEntry> entries = backups->list(game);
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

TEST_P(BackupsTest, TheNewestTenStayAndTheOldestGoes) {
    writeAll(game, bytesOf("v0"));
    for (int i = 1; i <= 12; ++i) {
        backups->forget(game); // a new session each time
        ASSERT_TRUE(replace("v" + std::to_string(i)));
    }
    std::vector<Bytes8> want;
    for (int i = 11; i >= 2; --i)
        want.push_back(bytesOf("v" + std::to_string(i)));
    EXPECT_EQ(kept(), want);
}

TEST_P(BackupsTest, EachFileHasItsOwnFolder) {
    const fs::path other = dir / "game" / "000000002-Road" / "Wyrmhold.gam";
    fs::create_directories(other.parent_path());
    writeAll(game, bytesOf("one"));
    writeAll(other, bytesOf("two"));
    ASSERT_TRUE(replace("x"));
    ASSERT_TRUE(store.replaceFile(other, bytesOf("y")));
    EXPECT_NE(backups->folderFor(game), backups->folderFor(other));
    EXPECT_EQ(readAll(backups->list(other).at(0).path), bytesOf("two"));
    EXPECT_EQ(kept(), std::vector<Bytes8>{bytesOf("one")});
    // Another spelling of the same path is the same file.
    EXPECT_EQ(
        backups->folderFor((game.parent_path() / ".." / game.parent_path().filename() / "Wyrmhold.gam")),
        backups->folderFor(game));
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
    const std::string why = blocked->takeFailure();
    EXPECT_NE(why.find("The file was not saved: its backup could not be written to"), std::string::npos)
        << why;

    // The document says so and never "File Saved.".
    RecordingMessages msgs;
    CWHEditDoc doc(store, msgs);
    writeAll(game, buildSavedGame(typicalGame(2, 1)));
    const Bytes8 before = readAll(game);
    ASSERT_TRUE(doc.openSavedGame(game, "Quick Save"));
    EXPECT_FALSE(doc.OnSave());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.shown[0].text.find("its backup could not be written"), std::string::npos);
    EXPECT_EQ(readAll(game), before);
}

TEST_P(BackupsTest, AReplaceWhoseRenameFailsTakesItsBackupAway) {
    writeAll(game, bytesOf("old"));
    RenameFails failing;
    failing.setReplaceHook(backups.get());
    EXPECT_FALSE(failing.replaceFile(game, bytesOf("new")));
    EXPECT_EQ(readAll(game), bytesOf("old"));
    EXPECT_TRUE(kept().empty());
    // Nothing was written, so the next replace still keeps the old file.
    ASSERT_TRUE(replace("new"));
    EXPECT_EQ(kept(), std::vector<Bytes8>{bytesOf("old")});
}

TEST_P(BackupsTest, RestorePutsACopyBackAndKeepsTheCurrentFile) {
    writeAll(game, bytesOf("original"));
    ASSERT_TRUE(replace("edited"));
    const std::string copy = backups->list(game).at(0).path;

    std::string why;
    ASSERT_TRUE(backups->restore(store, game, copy, why)) << why;
    EXPECT_EQ(readAll(game), bytesOf("original"));
    // Even though this session wrote "edited" itself, it is kept: the restore can be undone.
    EXPECT_EQ(kept(), (std::vector<Bytes8>{bytesOf("edited"), bytesOf("original")}));

    EXPECT_FALSE(backups->restore(store, game, (dir / "missing").string(), why));
    EXPECT_NE(why.find("Unable to read the backup"), std::string::npos);
    EXPECT_EQ(readAll(game), bytesOf("original"));
}

TEST(SameFile, ComparesTheFileNotTheSpelling) {
    const fs::path dir = fs::temp_directory_path() / ("saveforge-same-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writeAll(dir / "a", bytesOf("a"));
    writeAll(dir / "b", bytesOf("a"));
    fs::create_symlink(dir / "a", dir / "link");
    EXPECT_TRUE(sameFile((dir / "a").string(), (dir / "." / "a").string()));
    EXPECT_TRUE(sameFile((dir / "a").string(), (dir / "link").string()));
    EXPECT_FALSE(sameFile((dir / "a").string(), (dir / "b").string()));
    EXPECT_FALSE(sameFile((dir / "a").string(), (dir / "gone").string()));
    fs::remove_all(dir);
}
