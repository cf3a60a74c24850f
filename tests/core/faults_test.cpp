// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and repairing through a disk store that fails on demand: after any
// failure the game file is exactly as before, the right message is shown and
// success is never reported.
#include "files/DiskFileStore.h"
#include "format/CharacterRecord.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "repair/Reconstruct.h"
#include "support/Builders.h"
#include "support/DiskFiles.h"
#include "support/Fakes.h"
#include "support/TestDisk.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace wh;
using namespace wh::test;
namespace fs = std::filesystem;

namespace {

enum class Step { None, Create, Write, Sync, Rename, Read, ReadPartway };

const char* stepName(Step s) {
    switch (s) {
    case Step::None:
        return "none";
    case Step::Create:
        return "create";
    case Step::Write:
        return "write";
    case Step::Sync:
        return "sync";
    case Step::Rename:
        return "rename";
    case Step::Read:
        return "read";
    case Step::ReadPartway:
        return "read partway";
    }
    return "";
}

// Fails one step of the failAt-th replace (counting from 1), or every read.
class FaultyStore : public DiskFileStore {
public:
    Step step = Step::None;
    int failAt = 1;
    int replaces = 0;
    int reads = 0;

    bool readFile(const std::string& path, std::vector<uint8_t>& out) override {
        if (step == Step::Read) return out.clear(), false;
        return DiskFileStore::readFile(path, out);
    }
    bool replaceFile(const std::string& path, std::span<const uint8_t> data) override {
        ++replaces;
        return DiskFileStore::replaceFile(path, data);
    }
    bool replaceFileGathered(const std::string& path,
                             std::span<const std::span<const uint8_t>> parts) override {
        ++replaces;
        return DiskFileStore::replaceFileGathered(path, parts);
    }

protected:
    bool failing(Step s) const { return step == s && replaces == failAt; }
    int createTemporary(std::string& t) override {
        return failing(Step::Create) ? -1 : DiskFileStore::createTemporary(t);
    }
    bool writeAll(int fd, std::span<const uint8_t> d) override {
        // Half the bytes reach the temporary before the failure, as on a full disk.
        if (failing(Step::Write)) {
            DiskFileStore::writeAll(fd, d.first(d.size() / 2));
            errno = ENOSPC;
            return false;
        }
        return DiskFileStore::writeAll(fd, d);
    }
    // The first read brings half of what was asked, the next one fails.
    ssize_t readSome(int fd, void* buf, size_t n) override {
        if (step != Step::ReadPartway) return DiskFileStore::readSome(fd, buf, n);
        if (++reads == 1) return DiskFileStore::readSome(fd, buf, n / 2);
        errno = EIO;
        return -1;
    }
    bool writeGathered(int fd, std::span<const std::span<const uint8_t>> parts) override {
        if (failing(Step::Write)) {
            DiskFileStore::writeGathered(fd, parts.first(parts.size() / 2));
            errno = ENOSPC;
            return false;
        }
        return DiskFileStore::writeGathered(fd, parts);
    }
    bool syncFile(int fd) override { return !failing(Step::Sync) && DiskFileStore::syncFile(fd); }
    bool renameFile(const std::string& a, const std::string& b) override {
        return !failing(Step::Rename) && DiskFileStore::renameFile(a, b);
    }
};

class Faults : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("saveforge-faults-" + std::to_string(::getpid()));
    fs::path game = dir / "000000001-Quick" / "Wyrmhold.gam";
    fs::path chr = dir / "rowan.chr";
    FaultyStore store;
    RecordingMessages msgs;

    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto& e : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    // Files in the folder other than the game file and its backup.
    std::vector<std::string> strays(const fs::path& folder) {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(folder)) {
            auto n = e.path().filename().string();
            if (n != "Wyrmhold.gam" && n != "Wyrmhold.bak" && n != "rowan.chr" && !e.is_directory())
                out.push_back(n);
        }
        return out;
    }

    // Opens, changes Strength and saves; returns whether Save reported success.
    bool editAndSave(const fs::path& file, bool exported) {
        CWHEditDoc doc(store, msgs);
        bool open =
            exported ? doc.openExportedCharacter(file.string(), "x") : doc.openSavedGame(file.string(), "x");
        EXPECT_TRUE(open);
        NullForm form;
        CharacterEditor editor(doc, form);
        EXPECT_TRUE(editor.DecodeCharacter(0));
        editor.state.strength = 19;
        EXPECT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
        return doc.OnSave();
    }
};

const Step kWriteSteps[] = {Step::Create, Step::Write, Step::Sync, Step::Rename};

TEST_F(Faults, FailedSaveLeavesTheFileAndNeverSaysSaved) {
    for (bool exported : {false, true}) {
        const fs::path file = exported ? chr : game;
        const auto original = exported ? buildExportedCharacter(buildRecord(typicalRecord(2)), "Rowan")
                                       : buildSavedGame(typicalGame(4, 2));
        for (Step s : kWriteSteps) {
            SCOPED_TRACE(std::string(exported ? "exported " : "saved game ") + stepName(s));
            writeAll(file, original);
            msgs.clear();
            store.step = s;
            store.replaces = 0;
            store.failAt = 1;
            EXPECT_FALSE(editAndSave(file, exported));
            EXPECT_EQ(readAll(file), original);
            EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Unable to open the file."});
            EXPECT_TRUE(strays(file.parent_path()).empty());
        }
        store.step = Step::None;
        store.replaces = 0;
        msgs.clear();
        EXPECT_TRUE(editAndSave(file, exported));
        EXPECT_NE(readAll(file), original);
        EXPECT_TRUE(msgs.saw("File Saved."));
    }
}

TEST_F(Faults, UnreadableFileOpensNothing) {
    writeAll(game, buildSavedGame(typicalGame(1, 0)));
    store.step = Step::Read;
    CWHEditDoc doc(store, msgs);
    EXPECT_FALSE(doc.openSavedGame(game.string(), "x"));
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Unable to open the file."});
}

TEST_F(Faults, ReadOnlyFileOrFolderIsNotReplaced) {
    const auto original = buildSavedGame(typicalGame(2, 0));
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        if (folder && !kPosixModes)
            continue; // Windows marks folders read-only for its own reasons: not refused
        writeAll(game, original);
        const fs::path marked = folder ? game.parent_path() : game;
        fs::permissions(marked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::others_read);
        msgs.clear();
        EXPECT_FALSE(editAndSave(game, false));
        fs::permissions(marked, fs::perms::owner_all);
        EXPECT_EQ(readAll(game), original);
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Unable to open the file."});
    }
}

// A record whose known-spell count is one short: the repair has work to do.
std::vector<uint8_t> damagedGame() {
    GameSpec g = typicalGame(2, 1);
    for (int i = 0; i < 2; ++i) {
        RecordSpec r = typicalRecord(i);
        r.memorized.clear(); // the repair counts memorized spells by table position
        g.party[size_t(i)].record = buildRecord(r);
    }
    auto image = buildSavedGame(g);
    PartyEntryView e(partyEntryBytes(Bytes(image), 0));
    wr32(MutableBytes(image), e.recordOffset() + rec::knownSpellsCount, 2);
    return image;
}

TEST_F(Faults, FailedRepairWritesLeaveTheGameFile) {
    const auto original = damagedGame();
    const fs::path backup = game.parent_path() / "Wyrmhold.bak";
    struct Case {
        int failAt; // 1: the backup, 2: the game file
        const char* message;
    } cases[] = {{1, "Unable to create a backup file. Repair canceled."},
                 {2, "Unable to open the saved game file for writing."}};
    for (const Case& c : cases) {
        for (Step s : kWriteSteps) {
            SCOPED_TRACE(std::to_string(c.failAt) + " " + stepName(s));
            fs::remove(backup);
            writeAll(game, original);
            msgs.clear();
            msgs.answer(MsgAnswer::Yes);
            store.step = s;
            store.failAt = c.failAt;
            store.replaces = 0;
            EXPECT_FALSE(reconstructSavedGame(game.string(), store, msgs));
            EXPECT_EQ(readAll(game), original);
            EXPECT_TRUE(msgs.saw(c.message)) << ::testing::PrintToString(msgs.texts());
            EXPECT_FALSE(
                msgs.saw("The saved game file has been reconstructed.\r\n\r\nInventory: If you had any "
                         "messages related to inventory you will have to reposition your equipment in "
                         "the game (you'll find objects where they don't belong). All of your equipment "
                         "should be there, however."));
            EXPECT_EQ(fs::exists(backup), c.failAt == 2);
            if (c.failAt == 2) {
                EXPECT_EQ(readAll(backup), original);
            }
            EXPECT_TRUE(strays(game.parent_path()).empty());
        }
    }
}

// --- the reason reaches the user -----------------------------------------

TEST_F(Faults, AFailedSaveKeepsItsTextAndGivesThePathAndTheReason) {
    const auto original = buildSavedGame(typicalGame(2, 0));
    struct Case {
        const char* label;
        Step step;
        std::function<void()> mark, unmark;
        std::string reason;
    } cases[] = {
        {"full disk", Step::Write, [] {}, [] {}, "No space left on device"},
        {"read-only file", Step::None, [&] { fs::permissions(game, fs::perms::owner_read); },
         [&] { fs::permissions(game, fs::perms::owner_all); }, "The file is marked read-only"},
        {"read-only folder", Step::None,
         [&] { fs::permissions(game.parent_path(), fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(game.parent_path(), fs::perms::owner_all); },
         "The folder is marked read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.label == std::string("read-only folder") && !kPosixModes) continue; // as above
        writeAll(game, original);
        msgs.clear();
        store.step = c.step;
        store.replaces = 0;
        store.failAt = 1;
        c.mark();
        EXPECT_FALSE(editAndSave(game, false));
        c.unmark();
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, "Unable to open the file.");
        EXPECT_EQ(msgs.shown[0].detail, game.string() + ": " + c.reason);
        EXPECT_EQ(readAll(game), original);
    }
}

TEST_F(Faults, AFailedRepairWriteGivesThePathAndTheReason) {
    const auto original = damagedGame();
    const fs::path backup = game.parent_path() / "Wyrmhold.bak";
    for (int failAt : {1, 2}) {
        SCOPED_TRACE(failAt);
        writeAll(game, original);
        msgs.clear();
        msgs.answer(MsgAnswer::Yes);
        store.step = Step::Write;
        store.failAt = failAt;
        store.replaces = 0;
        EXPECT_FALSE(reconstructSavedGame(game.string(), store, msgs));
        const auto& last = msgs.shown.back();
        EXPECT_EQ(last.text, failAt == 1 ? "Unable to create a backup file. Repair canceled."
                                         : "Unable to open the saved game file for writing.");
        EXPECT_EQ(last.detail, (failAt == 1 ? backup : game).string() + ": No space left on device");
        EXPECT_EQ(readAll(game), original);
    }
}

// --- a read that fails partway ---------------------------------------------

TEST_F(Faults, AReadThatFailsPartwayOpensNothingSavesNothingRepairsNothing) {
    for (bool exported : {false, true}) {
        SCOPED_TRACE(exported ? "exported character" : "saved game");
        const fs::path file = exported ? chr : game;
        const auto original = exported ? buildExportedCharacter(buildRecord(typicalRecord(1)), "Rowan")
                                       : buildSavedGame(typicalGame(3, 1));
        writeAll(file, original);
        msgs.clear();
        store.step = Step::ReadPartway;
        store.reads = 0;
        CWHEditDoc doc(store, msgs);
        EXPECT_FALSE(exported ? doc.openExportedCharacter(file.string(), "x")
                              : doc.openSavedGame(file.string(), "x"));
        EXPECT_FALSE(doc.isOpen());
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, "Unable to open the file.");
        EXPECT_EQ(msgs.shown[0].detail, file.string() + ": Input/output error");
        // With nothing open a save writes nothing and never says it did.
        EXPECT_FALSE(doc.OnSave());
        EXPECT_FALSE(msgs.saw("File Saved."));
        EXPECT_EQ(readAll(file), original);
    }

    const auto original = damagedGame();
    writeAll(game, original);
    msgs.clear();
    msgs.answer(MsgAnswer::Yes);
    store.step = Step::ReadPartway;
    store.reads = 0;
    store.replaces = 0;
    EXPECT_FALSE(reconstructSavedGame(game.string(), store, msgs));
    EXPECT_EQ(msgs.shown.back().text, "Unable to read the saved game.");
    EXPECT_EQ(msgs.shown.back().detail, game.string() + ": Input/output error");
    EXPECT_EQ(store.replaces, 0) << "a backup of half a file is no backup";
    EXPECT_FALSE(fs::exists(game.parent_path() / "Wyrmhold.bak"));
    EXPECT_EQ(readAll(game), original);
}

// The check before Save reads the file again when it was written since it
// was opened; a read that fails there is told as what it is, and nothing is
// saved over a file that cannot be compared.
TEST_F(Faults, AReadThatFailsWhileCheckingBeforeSaveIsToldAsOne) {
    for (ChangedOnDisk policy : {ChangedOnDisk::Ask, ChangedOnDisk::Refuse}) {
        SCOPED_TRACE(policy == ChangedOnDisk::Ask ? "the editor" : "the command line");
        const auto original = buildSavedGame(typicalGame(3, 1));
        writeAll(game, original);
        store.step = Step::None;
        CWHEditDoc doc(store, msgs);
        doc.setChangedOnDisk(policy);
        ASSERT_TRUE(doc.openSavedGame(game.string(), "x"));
        writeAll(game, original); // the same bytes again: only reading them tells
        store.step = Step::ReadPartway;
        store.reads = 0;
        msgs.clear();
        msgs.fallback = MsgAnswer::Yes;
        EXPECT_FALSE(doc.OnSave());
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Nothing was saved: the file could not be read to "
                                                         "check it for changes on disk."});
        EXPECT_EQ(msgs.shown.at(0).detail, game.string() + ": Input/output error");
        EXPECT_EQ(readAll(game), original);

        // Readable again, and unchanged: it saves.
        store.step = Step::None;
        msgs.clear();
        EXPECT_TRUE(doc.OnSave());
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"File Saved."});
    }
}

namespace {

// Hashes as the disk store does until the from-th hash; from then on every
// hash fails as a read that fails would.
class HashesFailFrom : public DiskFileStore {
public:
    int from = 1 << 30, hashes = 0;
    bool hashFile(const std::string& path, uint64_t& size, uint64_t& hash) override {
        failed_ = ++hashes >= from;
        return !failed_ && DiskFileStore::hashFile(path, size, hash);
    }
    bool replaceFileGathered(const std::string& path,
                             std::span<const std::span<const uint8_t>> parts) override {
        const bool ok = DiskFileStore::replaceFileGathered(path, parts);
        failed_ = false;
        return ok;
    }
    FileFailure lastFailure() const override {
        return failed_ ? FileFailure{FileFault::ReadFailed, "Input/output error"}
                       : DiskFileStore::lastFailure();
    }

private:
    bool failed_ = false;
};

} // namespace

// Yes to replacing an outside change covers the file as it was asked about:
// one that cannot be read at the rename is not replaced unseen.
TEST_F(Faults, AnOverwriteAgreedToIsNotDoneOnAFileThatCannotBeReadAtTheRename) {
    HashesFailFrom hashing;
    const auto original = buildSavedGame(typicalGame(3, 1)), outside = buildSavedGame(typicalGame(4, 0));
    writeAll(game, original);
    CWHEditDoc doc(hashing, msgs);
    ASSERT_TRUE(doc.openSavedGame(game.string(), "x"));
    writeAll(game, outside);
    // The question's look and the agreed file's hash read; the check at the rename does not.
    hashing.from = 3;
    msgs.clear();
    msgs.answer(MsgAnswer::Yes);
    EXPECT_FALSE(doc.OnSave());
    EXPECT_EQ(
        msgs.texts(),
        (std::vector<std::string>{
            "x has been changed on disk since it was opened. Saving will replace those changes. Save anyway?",
            "Nothing was saved: the file could not be read to check it for changes on disk."}));
    EXPECT_EQ(readAll(game), outside);
}

// --- the durable flush ------------------------------------------------------

// Logs each step of a replace as it reaches the disk.
class StepLog : public DiskFileStore {
public:
    std::vector<std::string> steps;

protected:
    int createTemporary(std::string& t) override {
        const int fd = DiskFileStore::createTemporary(t);
        steps.push_back("create " + std::to_string(fd));
        return fd;
    }
    bool writeAll(int fd, std::span<const uint8_t> d) override {
        steps.push_back("write " + std::to_string(fd) + " " + std::to_string(d.size()));
        return DiskFileStore::writeAll(fd, d);
    }
    bool syncFile(int fd) override {
        steps.push_back("sync " + std::to_string(fd));
        return DiskFileStore::syncFile(fd);
    }
    bool renameFile(const std::string& a, const std::string& b) override {
        steps.push_back("rename to " + fs::path(b).filename().string());
        return DiskFileStore::renameFile(a, b);
    }
    bool syncFolder(const std::string& folder) override {
        steps.push_back("sync folder " + fs::path(folder).filename().string());
        return DiskFileStore::syncFolder(folder);
    }
};

TEST_F(Faults, EveryReplaceFlushesTheNewFileBeforeTheRenameAndTheFolderAfter) {
    writeAll(game, buildSavedGame(typicalGame(1, 0)));
    StepLog log;
    const std::vector<uint8_t> next(300, 7);
    ASSERT_TRUE(log.replaceFile(game.string(), next));
    ASSERT_EQ(log.steps.size(), 5u) << ::testing::PrintToString(log.steps);
    const std::string fd = log.steps[0].substr(7);
    EXPECT_EQ(log.steps, (std::vector<std::string>{"create " + fd, "write " + fd + " 300", "sync " + fd,
                                                   "rename to Wyrmhold.gam", "sync folder 000000001-Quick"}));
    EXPECT_EQ(readAll(game), next);
}

} // namespace
