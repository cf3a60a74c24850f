// SPDX-License-Identifier: GPL-3.0-or-later
// The document against the real disk: what tells it the file was written by
// someone else since it was read, and a second saver of the same file.
#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/DiskFiles.h"
#include "support/Fakes.h"
#include "support/TestDisk.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace wh;
using namespace wh::test;
namespace fs = std::filesystem;

namespace {

// Another program writes the last byte in place and puts the times back:
// only the change time can tell.
void rewriteLastByteKeepingTheTime(const fs::path& p) {
    const auto size = fs::file_size(p);
    const auto time = fs::last_write_time(p);
    const std::vector<uint8_t> bytes = readAll(p);
    const char last = char(bytes.back() ^ 0xFF);
    rewriteInPlace(p, size - 1, std::string_view(&last, 1));
    ASSERT_EQ(fs::file_size(p), size);
    ASSERT_EQ(fs::last_write_time(p), time);
}

class OnDisk : public ::testing::Test {
protected:
    fs::path dir =
        fs::temp_directory_path() / ("saveforge-ondisk-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path game = dir / "000000001-Quick Save" / "Wyrmhold.gam";
    std::vector<uint8_t> original = buildSavedGame(typicalGame(3, 1));

    void SetUp() override {
        fs::remove_all(dir);
        writeAll(game, original);
    }
    void TearDown() override { fs::remove_all(dir); }
};

} // namespace

TEST_F(OnDisk, ASameSizeWriteInPlaceThatPutsTheTimeBackIsCaught) {
    // Written well before the read: the store vouches for what it read.
    ::usleep(30000);
    DiskFileStore store;
    RecordingMessages msgs;
    CWHEditDoc doc(store, msgs);
    ASSERT_TRUE(doc.openSavedGame(game.string(), "Quick Save"));
    // Windows vouches for no read (a write may be stamped at its close): the bytes tell there.
    EXPECT_EQ(bool(store.lastReadIdentity()), sys::writesStampTimes());
    EXPECT_FALSE(doc.changedOnDisk());

    rewriteLastByteKeepingTheTime(game);
    EXPECT_TRUE(doc.changedOnDisk());
    const std::vector<uint8_t> theirs = readAll(game);
    doc.setChangedOnDisk(ChangedOnDisk::Refuse);
    EXPECT_FALSE(doc.OnSave());
    EXPECT_TRUE(msgs.saw("Quick Save has been changed on disk since it was opened. Nothing was saved."));
    EXPECT_EQ(readAll(game), theirs);
}

TEST_F(OnDisk, AFileChangedWithinTheClockTickOfTheReadIsNeverTrusted) {
    // Each round writes the file and reads it straight away, mostly inside
    // one tick of the clock file times come from; a write in that tick may
    // leave every time as it was.
    int unvouched = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        writeAll(game, original);
        DiskFileStore store;
        RecordingMessages msgs;
        CWHEditDoc doc(store, msgs);
        ASSERT_TRUE(doc.openSavedGame(game.string(), "Quick Save"));
        const auto vouched = store.lastReadIdentity();
        if (!vouched) ++unvouched;
        rewriteLastByteKeepingTheTime(game);
        if (vouched) {
            EXPECT_NE(store.identityOf(game.string()), vouched);
        }
        EXPECT_TRUE(doc.changedOnDisk());
    }
    EXPECT_GT(unvouched, 0) << "no read fell in the tick of its write";
}

TEST_F(OnDisk, AReadTheFileCutsShortOpensNothing) {
    // The game truncates the save under the read: a quarter arrives, then the end.
    class Truncated : public DiskFileStore {
        int calls_ = 0;

    protected:
        ssize_t readSome(int fd, void* buf, size_t n) override {
            return calls_++ == 0 ? DiskFileStore::readSome(fd, buf, n / 4) : 0;
        }
    } store;
    RecordingMessages msgs;
    CWHEditDoc doc(store, msgs);
    EXPECT_FALSE(doc.openSavedGame(game.string(), "Quick Save"));
    EXPECT_FALSE(doc.isOpen());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Unable to open the file.");
    EXPECT_EQ(msgs.shown[0].detail, game.string() + ": The file changed while it was read");
    EXPECT_EQ(readAll(game), original);
}

namespace {

// Whatever `duringWrite` does happens while the new file is being written,
// once: the other saver in the middle of a long save.
class SlowDisk : public DiskFileStore {
public:
    std::function<void()> duringWrite;

protected:
    bool writeGathered(int fd, std::span<const std::span<const uint8_t>> parts) override {
        if (auto other = std::exchange(duringWrite, nullptr)) other();
        return DiskFileStore::writeGathered(fd, parts);
    }
};

// Opens the game in doc, sets the first member's Strength and saves.
bool saveStrength(CWHEditDoc& doc, const fs::path& game, uint8_t strength) {
    if (!doc.isOpen() && !doc.openSavedGame(game.string(), "Quick Save")) return false;
    NullForm form;
    CharacterEditor editor(doc, form);
    if (!editor.DecodeCharacter(0)) return false;
    editor.state.strength = strength;
    if (editor.RebuildCharacter(0) != RebuildResult::Done) return false;
    return doc.OnSave();
}

} // namespace

TEST_F(OnDisk, ASaveThatLandsWhileAnotherIsWritingIsNotOverwritten) {
    const struct {
        const char* label;
        ChangedOnDisk policy;
        std::vector<MsgAnswer> answers;
        bool firstSaves; // the slow saver's Save reports success
    } kCases[] = {
        {"the command line refuses", ChangedOnDisk::Refuse, {}, false},
        {"the editor asks, No", ChangedOnDisk::Ask, {MsgAnswer::No}, false},
        {"the editor asks, Yes", ChangedOnDisk::Ask, {MsgAnswer::Yes}, true},
    };
    // What each saver alone would leave.
    std::vector<uint8_t> slowAlone, otherAlone;
    for (auto [strength, out] :
         {std::pair<uint8_t, std::vector<uint8_t>*>{19, &slowAlone}, {7, &otherAlone}}) {
        DiskFileStore store;
        RecordingMessages msgs;
        CWHEditDoc doc(store, msgs);
        ASSERT_TRUE(saveStrength(doc, game, strength));
        *out = readAll(game);
        writeAll(game, original);
    }
    ASSERT_NE(slowAlone, otherAlone);

    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        writeAll(game, original);
        SlowDisk slow;
        RecordingMessages slowMsgs;
        for (MsgAnswer a : c.answers)
            slowMsgs.answer(a);
        CWHEditDoc slowDoc(slow, slowMsgs);
        slowDoc.setChangedOnDisk(c.policy);
        ASSERT_TRUE(slowDoc.openSavedGame(game.string(), "Quick Save"));

        DiskFileStore other;
        RecordingMessages otherMsgs;
        CWHEditDoc otherDoc(other, otherMsgs);
        ASSERT_TRUE(otherDoc.openSavedGame(game.string(), "Quick Save"));
        bool otherSaved = false;
        slow.duringWrite = [&] { otherSaved = saveStrength(otherDoc, game, 7); };

        EXPECT_EQ(saveStrength(slowDoc, game, 19), c.firstSaves);
        EXPECT_TRUE(otherSaved);
        EXPECT_EQ(readAll(game), c.firstSaves ? slowAlone : otherAlone);
        EXPECT_EQ(slowMsgs.saw("File Saved."), c.firstSaves);
        const std::string changed = "Quick Save has been changed on disk since it was opened.";
        if (c.policy == ChangedOnDisk::Refuse) {
            EXPECT_EQ(slowMsgs.texts(), std::vector<std::string>{changed + " Nothing was saved."});
        } else {
            ASSERT_FALSE(slowMsgs.shown.empty());
            EXPECT_EQ(slowMsgs.shown[0].text, changed + " Saving will replace those changes. Save anyway?");
            EXPECT_EQ(slowMsgs.shown[0].buttons, MsgButtons::YesNoDefaultNo);
        }
        // Nothing either left beside the game.
        EXPECT_EQ(std::distance(fs::directory_iterator(game.parent_path()), fs::directory_iterator()), 1);
    }
}
