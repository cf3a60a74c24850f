// SPDX-License-Identifier: GPL-3.0-or-later
// A whole editing session: what counts as an unsaved change, the question
// before the open file is left, and Save against a file written meanwhile.
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/Fakes.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace wh;
using namespace wh::test;

namespace {

const std::string kGame = "/game/save/000000001-Quick/Wyrmhold.gam";
const std::string kOther = "/game/save/000000002-Road/Wyrmhold.gam";

// A form whose boxes the test "types" into.
class TypingForm : public NullForm {
public:
    bool typed = false;
    bool showsState(const CharacterEditState&) override { return !typed; }
};

// The view's part: commits the member on Save, reports and clears changes.
class EditingHost : public ScriptedHost {
public:
    CharacterEditor* editor = nullptr;
    bool hasUnsavedChanges() override { return editor->hasChanges(); }
    void documentSaved() override {
        ScriptedHost::documentSaved();
        editor->markSaved();
    }
    bool updateViews(UpdateHint hint) override {
        ScriptedHost::updateViews(hint);
        if (hint == hintOpened) editor->DecodeCharacter(0);
        if (hint == hintSaving)
            return editor->RebuildCharacter(editor->decodedIndex()) != RebuildResult::FormRefused;
        return true;
    }
};

class Session : public ::testing::Test {
public:
    RecordingMessages msgs;
    MemoryFileStore store;
    EditingHost host;
    CWHEditDoc doc{store, msgs, &host};
    TypingForm form;
    CharacterEditor editor{doc, form};

    void SetUp() override {
        host.editor = &editor;
        store.files[kGame] = buildSavedGame(typicalGame(3, 1));
        store.files[kOther] = buildSavedGame(typicalGame(2, 1));
        open(kGame, "Quick Save");
    }
    void open(const std::string& path, const std::string& name) {
        host.choose(path, name);
        doc.OnOpenSavedGame();
    }
    // Switches the form to member i as a click does: commit, then decode.
    void select(int i) {
        ASSERT_EQ(editor.RebuildCharacter(editor.decodedIndex()), RebuildResult::Done);
        ASSERT_TRUE(editor.DecodeCharacter(i));
    }
    std::string question(const std::string& name) {
        return "Do you want to save the changes to " + name + "?";
    }
};

} // namespace

TEST_F(Session, WhatCountsAsAChange) {
    struct Case {
        const char* label;
        std::function<void(Session&)> edit;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](Session&) {}, false},
        {"a typed value", [](Session& t) { t.form.typed = true; }, true},
        {"a dialog's new value", [](Session& t) { t.editor.state.saveDeath += 1; }, true},
        {"a dialog closed with OK and nothing new",
         [](Session& t) { t.editor.state = CharacterEditState(t.editor.state); }, false},
        {"an inventory edit", [](Session& t) { t.editor.state.inventory[0] = InventorySlot{}; }, true},
        {"a location", [](Session& t) { t.editor.state.areaName = "AR1400"; }, true},
        {"a rename", [](Session& t) { t.editor.noteEdit(); }, true},
        {"a value changed and changed back",
         [](Session& t) {
             t.editor.state.strength += 1;
             t.editor.state.strength -= 1;
         },
         false},
        {"a change committed, then another member shown",
         [](Session& t) {
             t.editor.state.gold = 77;
             t.select(1);
         },
         true},
        {"members shown one after another",
         [](Session& t) {
             t.select(1);
             t.select(2);
             t.select(0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        open(kGame, "Quick Save");
        form.typed = false;
        ASSERT_FALSE(editor.hasChanges());
        c.edit(*this);
        EXPECT_EQ(editor.hasChanges(), c.changed);
        EXPECT_EQ(doc.isModified(), c.changed);
        form.typed = false;
        doc.ClearContents();
    }
}

TEST_F(Session, UnchangedOpenSaveAndLeaveAskNothing) {
    ASSERT_TRUE(doc.OnSave());
    EXPECT_TRUE(doc.SaveModified());
    open(kOther, "Road");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"File Saved."});
    EXPECT_EQ(doc.path(), kOther);
}

TEST_F(Session, SaveClearsTheChangesAndASaveThatFailsKeepsThem) {
    editor.state.strength = 19;
    store.failReplaceOf.insert(kGame);
    EXPECT_FALSE(doc.OnSave());
    EXPECT_TRUE(doc.isModified());
    store.failReplaceOf.clear();
    EXPECT_TRUE(doc.OnSave());
    EXPECT_FALSE(doc.isModified());
    // Edits after the save count again, against what was saved.
    editor.state.strength = 19;
    EXPECT_FALSE(doc.isModified());
    editor.state.strength = 20;
    EXPECT_TRUE(doc.isModified());
}

TEST_F(Session, OpeningAnotherFileWithChangesAsksAndEachAnswerDoesWhatItSays) {
    const auto original = store.files[kGame];
    struct Case {
        MsgAnswer answer;
        bool replaceFails;
        std::string openAfter;
        bool written;
    };
    const Case cases[] = {
        {MsgAnswer::Cancel, false, kGame, false},
        {MsgAnswer::Discard, false, kOther, false},
        {MsgAnswer::Save, false, kOther, true},
        {MsgAnswer::Save, true, kGame, false}, // the save failed: stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        store.files[kGame] = original;
        open(kGame, "Quick Save");
        editor.state.strength = 21;
        msgs.clear();
        if (c.replaceFails) store.failReplaceOf.insert(kGame);
        msgs.answer(c.answer);
        open(kOther, "Road");
        store.failReplaceOf.clear();

        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_EQ(msgs.shown[0].text, question("Quick Save"));
        EXPECT_EQ(msgs.shown[0].title, "Saveforge");
        EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::SaveDiscardCancel);
        EXPECT_EQ(doc.path(), c.openAfter);
        EXPECT_EQ(store.files[kGame] != original, c.written);
        if (c.openAfter == kGame) {
            EXPECT_EQ(editor.state.strength, 21); // everything as it was
        }
    }
}

TEST_F(Session, CancellingThePickerAsksNothing) {
    editor.state.strength = 21;
    host.cancel();
    doc.OnOpenSavedGame();
    doc.OnOpenExportedCharacter();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_TRUE(doc.isModified());
}

TEST_F(Session, SaveAsksBeforeReplacingAFileWrittenMeanwhile) {
    const std::vector<uint8_t> outside = buildSavedGame(typicalGame(4, 0));
    const std::string changed =
        "Quick Save has been changed on disk since it was opened. Saving will replace "
        "those changes. Save anyway?";
    // No: nothing written, nothing more said.
    store.files[kGame] = outside;
    msgs.answer(MsgAnswer::No);
    EXPECT_FALSE(doc.OnSave());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, changed);
    EXPECT_EQ(msgs.shown[0].title, "Saveforge");
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(store.files[kGame], outside);

    // Yes replaces it; the next save finds its own bytes and asks nothing.
    msgs.clear();
    msgs.answer(MsgAnswer::Yes);
    EXPECT_TRUE(doc.OnSave());
    EXPECT_NE(store.files[kGame], outside);
    msgs.clear();
    EXPECT_TRUE(doc.OnSave());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"File Saved."});
}

TEST_F(Session, ChangedOnDiskEdgeCases) {
    // Same bytes written again (a touch, a copy of itself): not a change.
    const auto same = store.files[kGame];
    store.files[kGame] = same;
    EXPECT_FALSE(doc.changedOnDisk());
    // One byte different, same size: a change.
    store.files[kGame].back() ^= 1;
    EXPECT_TRUE(doc.changedOnDisk());
    // A file that vanished is saved as before.
    store.files.erase(kGame);
    EXPECT_FALSE(doc.changedOnDisk());
    EXPECT_TRUE(doc.OnSave());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"File Saved."});
    EXPECT_TRUE(store.files.count(kGame));
}

// A store that vouches for what it read by a generation each replace bumps,
// standing in for the file's stat identity; it counts the reads a hash needs.
class IdentityStore : public MemoryFileStore {
public:
    bool readFile(const std::string& path, std::vector<uint8_t>& out) override {
        read_ = FileIdentity{.inode = generation[path]};
        return MemoryFileStore::readFile(path, out);
    }
    bool replaceFile(const std::string& path, std::span<const uint8_t> data) override {
        ++generation[path];
        return MemoryFileStore::replaceFile(path, data);
    }
    std::optional<FileIdentity> lastReadIdentity() const override { return read_; }
    std::optional<FileIdentity> identityOf(const std::string& path) override {
        if (!files.count(path)) return std::nullopt;
        return FileIdentity{.inode = generation[path]};
    }
    bool hashFile(const std::string& path, uint64_t& size, uint64_t& hash) override {
        ++hashes;
        return MemoryFileStore::hashFile(path, size, hash);
    }
    std::map<std::string, uint64_t> generation;
    int hashes = 0;

private:
    std::optional<FileIdentity> read_;
};

TEST(ChangedOnDisk, AnIdentityUnchangedSinceTheReadNeedsNoHash) {
    RecordingMessages msgs;
    IdentityStore store;
    ScriptedHost host;
    CWHEditDoc doc{store, msgs, &host};
    store.files[kGame] = buildSavedGame(typicalGame(3, 1));
    host.choose(kGame, "Quick Save");
    doc.OnOpenSavedGame();
    ASSERT_TRUE(doc.isOpen());

    EXPECT_FALSE(doc.changedOnDisk());
    EXPECT_EQ(store.hashes, 0);

    // Written from outside: a new identity, so the bytes decide.
    const std::vector<uint8_t> outside = buildSavedGame(typicalGame(4, 0));
    ASSERT_TRUE(store.replaceFile(kGame, outside));
    EXPECT_TRUE(doc.changedOnDisk());
    EXPECT_EQ(store.hashes, 1);

    // After our own save only the hash of what was written is known.
    doc.setChangedOnDisk(ChangedOnDisk::Refuse);
    msgs.fallback = MsgAnswer::Yes;
    EXPECT_FALSE(doc.OnSave());
    EXPECT_EQ(store.files[kGame], outside);
    store.files[kGame] = buildSavedGame(typicalGame(3, 1));
    store.hashes = 0;
    ASSERT_TRUE(doc.reload());
    ASSERT_TRUE(doc.OnSave());
    EXPECT_FALSE(doc.changedOnDisk());
    EXPECT_GE(store.hashes, 1);
}

// A command that keeps fewer hashes than the editor never takes a file it
// can no longer tell for unchanged: it counts as changed. (The memory
// store vouches for nothing, so only the hashes can tell.)
TEST(DiskHashes, WhatIsNotHashedCountsAsChanged) {
    struct Case {
        DiskHashes keep;
        bool changedAfterOpen, changedAfterSave;
    };
    for (const Case& c : {Case{DiskHashes::WhileOpen, false, false},
                          Case{DiskHashes::UntilSaved, false, true}, Case{DiskHashes::None, true, true}}) {
        SCOPED_TRACE(int(c.keep));
        RecordingMessages msgs;
        MemoryFileStore store;
        ScriptedHost host;
        CWHEditDoc doc{store, msgs, &host};
        doc.setDiskHashes(c.keep);
        doc.setChangedOnDisk(ChangedOnDisk::Refuse);
        store.files[kGame] = buildSavedGame(typicalGame(3, 1));
        host.choose(kGame, "Quick Save");
        doc.OnOpenSavedGame();
        ASSERT_TRUE(doc.isOpen());
        EXPECT_EQ(doc.changedOnDisk(), c.changedAfterOpen);
        // Refused exactly when it cannot tell the file for its own.
        EXPECT_EQ(doc.OnSave(), !c.changedAfterOpen);
        EXPECT_EQ(doc.changedOnDisk(), c.changedAfterSave);
    }
}

TEST_F(Session, TheCommandLineRefusesAFileWrittenMeanwhile) {
    doc.setChangedOnDisk(ChangedOnDisk::Refuse);
    const std::vector<uint8_t> outside = buildSavedGame(typicalGame(4, 0));
    store.files[kGame] = outside;
    msgs.fallback = MsgAnswer::Yes; // as --yes would answer any question
    EXPECT_FALSE(doc.OnSave());
    EXPECT_EQ(msgs.texts(),
              std::vector<std::string>{
                  "Quick Save has been changed on disk since it was opened. Nothing was saved."});
    EXPECT_EQ(store.files[kGame], outside);
}

TEST_F(Session, ReloadReadsTheFileAgainAndDropsTheChanges) {
    editor.state.strength = 21;
    const std::vector<uint8_t> repaired = buildSavedGame(typicalGame(4, 0));
    store.files[kGame] = repaired;
    ASSERT_TRUE(doc.reload());
    EXPECT_EQ(doc.image(), repaired);
    EXPECT_EQ(doc.displayName(), "Quick Save");
    EXPECT_EQ(host.captions.back(), "Wyrmhold Game Editor : Quick Save");
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.changedOnDisk());

    // A reload that fails empties the document and says why.
    store.failReadOf.insert(kGame);
    msgs.clear();
    EXPECT_FALSE(doc.reload());
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Unable to open the file."});
}
