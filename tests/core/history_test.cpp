// SPDX-License-Identifier: GPL-3.0-or-later
// The edit session against the document: every kind of step undone and
// redone, checked against what Save writes, across member switches.
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "model/EditSession.h"
#include "model/Inventory.h"
#include "support/Builders.h"
#include "support/Fakes.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace wh;
using namespace wh::test;

namespace {

const std::string kGame = "/game/save/000000001-Quick/Wyrmhold.gam";
const std::string kChr = "/game/characters/Brannoc.chr";

using Image = std::vector<uint8_t>;

// The document's host and the session's view, as the form is both: one
// member shown, decoded on open and import, committed on save.
class EditingHost : public ScriptedHost, public SessionView {
public:
    CharacterEditor* editor = nullptr;
    EditSession* session = nullptr;
    bool hasUnsavedChanges() override { return editor->hasChanges(); }
    bool updateViews(UpdateHint hint) override {
        ScriptedHost::updateViews(hint);
        if (hint == hintOpened || hint == hintEmptied) session->clear();
        if (hint == hintOpened || hint == hintImported) editor->DecodeCharacter(shown);
        if (hint == hintImported) session->imported();
        if (hint == hintSaving) return editor->RebuildCharacter(shown) != RebuildResult::FormRefused;
        return true;
    }
    void documentSaved() override { session->saved(); }
    void aboutToImport() override { session->aboutToImport(); }
    int shownMember() const override { return shown; }
    void showMember(int member) override {
        shown = member;
        EXPECT_TRUE(editor->DecodeCharacter(member));
    }
    int shown = 0;
};

class History : public ::testing::Test {
public:
    RecordingMessages msgs;
    MemoryFileStore store;
    EditingHost host;
    CWHEditDoc doc{store, msgs, &host};
    NullForm form;
    CharacterEditor editor{doc, form};
    EditSession session{doc, editor, host};
    const EditHistory& history = session.history();

    void SetUp() override {
        host.editor = &editor;
        host.session = &session;
        msgs.fallback = MsgAnswer::Ok;
        store.files[kGame] = buildSavedGame(typicalGame(3, 1));
        store.files[kChr] = buildExportedCharacter(buildRecord(typicalRecord(7)), "Brannoc");
        host.choose(kGame, "Quick Save");
        doc.OnOpenSavedGame();
        ASSERT_TRUE(doc.isOpen());
    }
    void step(const std::string& name, const std::function<void()>& change) {
        ASSERT_TRUE(session.record(name, change));
        ASSERT_EQ(history.undoName(), name);
    }
    void show(int i) {
        editor.RebuildCharacter(host.shown);
        host.shown = i;
        ASSERT_TRUE(editor.DecodeCharacter(i));
    }
    void move(bool back) { ASSERT_TRUE(back ? session.undo() : session.redo()); }
    Image saved() {
        EXPECT_TRUE(doc.OnSave());
        return store.files[kGame];
    }
};

struct StepCase {
    const char* name;
    std::function<void(History&)> change;
    bool ownStep = false; // a step of its own, not one the test makes of it
};

const StepCase kSteps[] = {
    {"a form field", [](History& h) { h.editor.state.strength = h.editor.state.strength == 18 ? 17 : 18; }},
    {"the party gold", [](History& h) { h.editor.state.gold += 250; }},
    {"a dialog", [](History& h) { h.editor.state.saveDeath += 3; }},
    {"an inventory edit", [](History& h) { h.editor.state.inventory[0].quantity = 7; }},
    {"an inventory delete", [](History& h) { h.editor.state.inventory[0] = InventorySlot{}; }},
    {"Set All Qty", [](History& h) { setAllQuantities(h.editor.state); }},
    {"a rename",
     [](History& h) {
         // The form notes a rename as an edit of the document.
         h.doc.partyEntry(1)->setEntryName("Wendrel");
         h.editor.noteEdit();
     }},
    {"a location",
     [](History& h) {
         h.editor.state.areaName = "AR4401";
         h.editor.state.positionX = 312;
         h.editor.state.positionY = 77;
     }},
    {"Import", [](History& h) { ASSERT_TRUE(h.doc.importCharacter(1, kChr)); }, true},
};

} // namespace

TEST_F(History, EveryKindOfStepUndoesToTheSavedBytesAndRedoesToTheEdited) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        doc.ClearContents();
        host.shown = 0;
        SetUp();
        EXPECT_FALSE(history.canUndo());
        show(1);
        const Image before = saved();
        if (c.ownStep)
            c.change(*this);
        else
            step(c.name, [&] { c.change(*this); });
        EXPECT_EQ(history.undoName(), c.name);
        EXPECT_TRUE(editor.hasChanges());

        move(true);
        EXPECT_TRUE(history.atSaved());
        EXPECT_FALSE(editor.hasChanges());
        EXPECT_EQ(saved(), before);
        move(false);
        const Image after = saved();
        ASSERT_NE(before, after);
        // Saved with the step done, undoing it is a change again.
        move(true);
        EXPECT_TRUE(editor.hasChanges());
        EXPECT_EQ(saved(), before);
        move(false);
        EXPECT_EQ(saved(), after);
    }
}

TEST_F(History, UndoAcrossMemberSwitchesShowsTheStepsMember) {
    // A member once shown is written as the editor writes it; show each first.
    show(1);
    show(2);
    show(0);
    const Image start = saved();
    step("Strength", [&] { editor.state.strength = 5; });
    show(2);
    step("Gold", [&] { editor.state.gold = 999; });
    show(1);

    move(true);
    EXPECT_EQ(host.shown, 2);
    EXPECT_EQ(editor.state.gold, std::as_const(doc).header()->partyGold());
    move(true);
    EXPECT_EQ(host.shown, 0);
    EXPECT_NE(editor.state.strength, 5);
    EXPECT_EQ(saved(), start);

    move(false);
    EXPECT_EQ(host.shown, 0);
    EXPECT_EQ(editor.state.strength, 5);
    move(false);
    EXPECT_EQ(host.shown, 2);
    EXPECT_EQ(editor.state.gold, 999u);
}

// Back where Save left it, across members and with steps still to redo,
// the document holds what is on disk: nothing is unsaved.
TEST_F(History, UndoingToTheSavedPointLeavesNothingUnsaved) {
    show(1);
    step("Strength", [&] { editor.state.strength = 5; });
    show(2);
    step("Gold", [&] { editor.state.gold = 999; });
    const Image onDisk = saved();
    step("Wisdom", [&] { editor.state.wisdom = 4; });
    show(0);
    step("Rename", [&] { doc.partyEntry(1)->setEntryName("Wendrel"); });
    EXPECT_TRUE(editor.hasChanges());

    move(true);
    EXPECT_TRUE(editor.hasChanges());
    move(true);
    EXPECT_EQ(host.shown, 2);
    EXPECT_TRUE(history.atSaved());
    EXPECT_FALSE(editor.hasChanges());
    EXPECT_FALSE(host.hasUnsavedChanges());
    EXPECT_EQ(saved(), onDisk);
    EXPECT_EQ(history.redoName(), "Wisdom");
}

// A record the rebuild refuses is captured as it stands: a step warns
// nothing, and still undoes.
TEST_F(History, AStepOnARecordOfTheWrongLengthWarnsNothing) {
    GameSpec g = typicalGame(2, 1);
    g.party[1].record.insert(g.party[1].record.end(), 12, 0xAB);
    store.files[kGame] = buildSavedGame(g);
    msgs.answer(MsgAnswer::Yes);
    doc.ClearContents();
    host.choose(kGame, "Quick Save");
    doc.OnOpenSavedGame();
    ASSERT_TRUE(doc.isOpen());
    host.shown = 1;
    ASSERT_TRUE(editor.DecodeCharacter(1));
    msgs.clear();
    const std::string was = doc.characterName(1);

    step("Rename", [&] { doc.partyEntry(1)->setEntryName("Wendrel"); });
    move(true);
    EXPECT_EQ(doc.characterName(1), was);
    move(false);
    EXPECT_EQ(doc.characterName(1), "Wendrel");
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(History, TheSavedPointFollowsSaveAndIsLostWhenItsRedoIsDropped) {
    step("Strength", [&] { editor.state.strength = 5; });
    saved();
    EXPECT_TRUE(history.atSaved());
    move(true);
    EXPECT_FALSE(history.atSaved());
    move(false);
    EXPECT_TRUE(history.atSaved());
    move(true);
    step("Wisdom", [&] { editor.state.wisdom = 4; });
    EXPECT_FALSE(history.canRedo());
    move(true);
    EXPECT_FALSE(history.atSaved()); // the saved Strength cannot come back
}

TEST_F(History, StepsKeepOnlyTheirChangedBytesAndTheOldestGoFirst) {
    for (int n = 0; n < int(EditHistory::kMaxSteps) + 20; ++n)
        step("Experience", [&] { editor.state.experience = uint32_t(1000 + n); });
    EXPECT_EQ(history.stepCount(), EditHistory::kMaxSteps);
    // A few bytes of the record per step, not copies of the file.
    EXPECT_LT(history.bytesHeld(), EditHistory::kMaxSteps * 16);
    EXPECT_EQ(history.undoName(), "Experience");
    while (history.canUndo())
        move(true);
    EXPECT_EQ(editor.state.experience, 1000u + 19u);
    EXPECT_FALSE(history.atSaved());
}

TEST_F(History, NothingChangedIsNoStep) {
    EXPECT_FALSE(session.record("Strength", [] {}));
    EXPECT_FALSE(session.canUndo());
    EXPECT_EQ(session.undoText(), "&Undo");
}

TEST_F(History, TheEntriesNameTheStepsToUndoAndRedo) {
    EXPECT_EQ(session.redoText(), "&Redo");
    step("Strength", [&] { editor.state.strength = 5; });
    EXPECT_EQ(session.undoText(), "&Undo Strength");
    move(true);
    EXPECT_EQ(session.undoText(), "&Undo");
    EXPECT_EQ(session.redoText(), "&Redo Strength");
    // Closing the file ends the history.
    move(false);
    doc.ClearContents();
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.undo());
    EXPECT_EQ(session.undoText(), "&Undo");
}

TEST_F(History, AnExportedCharactersNameAndGoldComeBack) {
    doc.ClearContents();
    host.choose(kChr, "Brannoc");
    doc.OnOpenExportedCharacter();
    ASSERT_TRUE(doc.isExportedCharacter());
    const Image before = [&] {
        EXPECT_TRUE(doc.OnSave());
        return store.files[kChr];
    }();
    step("Gold", [&] { editor.state.gold = 4242; });
    step("Rename", [&] { doc.exportHeader()->setExportName("Ysolde"); });
    move(true);
    EXPECT_EQ(doc.characterName(0), "Brannoc");
    move(true);
    EXPECT_TRUE(doc.OnSave());
    EXPECT_EQ(store.files[kChr], before);
    move(false);
    EXPECT_EQ(editor.state.gold, 4242u);
}
