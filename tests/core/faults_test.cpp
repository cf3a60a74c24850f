// Saving and repairing through a disk store that fails on demand: after any
// failure the game file is exactly as before, the right message is shown and
// success is never reported.
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "format/CharacterRecord.h"
#include "repair/Reconstruct.h"
#include "support/Builders.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace wh;
using namespace wh::test;
namespace fs = std::filesystem;

namespace {

enum class Step { None, Create, Write, Sync, Rename, Read };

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
    }
    return "";
}

// Fails one step of the failAt-th replace (counting from 1), or every read.
class FaultyStore : public DiskFileStore {
public:
    Step step = Step::None;
    int failAt = 1;
    int replaces = 0;

    bool readFile(const std::string& path, std::vector<uint8_t>& out) override {
        if (step == Step::Read) return out.clear(), false;
        return DiskFileStore::readFile(path, out);
    }
    bool replaceFile(const std::string& path, std::span<const uint8_t> data) override {
        ++replaces;
        return DiskFileStore::replaceFile(path, data);
    }

protected:
    bool failing(Step s) const { return step == s && replaces == failAt; }
    int createTemporary(std::string& t) override {
        return failing(Step::Create) ? -1 : DiskFileStore::createTemporary(t);
    }
    bool writeAll(int fd, std::span<const uint8_t> d) override {
        // Half the bytes reach the temporary before the failure, as on a full disk.
        if (failing(Step::Write)) return DiskFileStore::writeAll(fd, d.first(d.size() / 2)), false;
        return DiskFileStore::writeAll(fd, d);
    }
    bool syncFile(int fd) override { return !failing(Step::Sync) && DiskFileStore::syncFile(fd); }
    bool renameFile(const std::string& a, const std::string& b) override {
        return !failing(Step::Rename) && DiskFileStore::renameFile(a, b);
    }
};

std::vector<uint8_t> readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void writeAll(const fs::path& p, const std::vector<uint8_t>& b) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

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
        bool open = exported ? doc.openExportedCharacter(file, "x") : doc.openSavedGame(file, "x");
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
    EXPECT_FALSE(doc.openSavedGame(game, "x"));
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Unable to open the file."});
}

TEST_F(Faults, ReadOnlyFileOrFolderIsNotReplaced) {
    const auto original = buildSavedGame(typicalGame(2, 0));
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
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
            EXPECT_FALSE(reconstructSavedGame(game, store, msgs));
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

} // namespace
