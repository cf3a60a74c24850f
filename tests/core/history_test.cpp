// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history against the document: every kind of step undone and
// redone, checked against what Save writes, across member switches.
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "model/EditHistory.h"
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

class EditingHost : public ScriptedHost {
public:
    CharacterEditor* editor = nullptr;
    bool hasUnsavedChanges() override { return editor->hasChanges(); }
    bool updateViews(UpdateHint hint) override {
        ScriptedHost::updateViews(hint);
        if (hint == hintOpened || hint == hintImported) editor->DecodeCharacter(shown);
        if (hint == hintSaving) return editor->RebuildCharacter(shown) != RebuildResult::FormRefused;
        return true;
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
    EditHistory history;

    void SetUp() override {
        host.editor = &editor;
        msgs.fallback = MsgAnswer::Ok;
        store.files[kGame] = buildSavedGame(typicalGame(3, 1));
        store.files[kChr] = buildExportedCharacter(buildRecord(typicalRecord(7)), "Brannoc");
        host.choose(kGame, "Quick Save");
        doc.OnOpenSavedGame();
        ASSERT_TRUE(doc.isOpen());
    }
    // What the view takes before and after each action.
    DocumentState capture() {
        editor.RebuildCharacter(host.shown);
        DocumentState s;
        s.image = doc.image();
        for (size_t i = 0; i < s.buffers.size(); ++i)
            s.buffers[i] = doc.partyBuffers()[i].data;
        s.member = host.shown;
        return s;
    }
    void step(const std::string& name, const std::function<void()>& change) {
        const DocumentState before = capture();
        change();
        ASSERT_TRUE(history.record(name, before, capture()));
    }
    void show(int i) {
        editor.RebuildCharacter(host.shown);
        host.shown = i;
        ASSERT_TRUE(editor.DecodeCharacter(i));
    }
    void move(bool back) {
        DocumentState s = capture();
        const int member = back ? history.undo(s) : history.redo(s);
        ASSERT_TRUE(doc.restoreState(s.image, s.buffers));
        host.shown = member;
        ASSERT_TRUE(editor.DecodeCharacter(member));
    }
    Image saved() {
        EXPECT_TRUE(doc.OnSave());
        return store.files[kGame];
    }
};

struct StepCase {
    const char* name;
    std::function<void(History&)> change;
};

const StepCase kSteps[] = {
    {"a form field", [](History& h) { h.editor.state.strength = h.editor.state.strength == 18 ? 17 : 18; }},
    {"the party gold", [](History& h) { h.editor.state.gold += 250; }},
    {"a dialog", [](History& h) { h.editor.state.saveDeath += 3; }},
    {"an inventory edit", [](History& h) { h.editor.state.inventory[0].quantity = 7; }},
    {"an inventory delete", [](History& h) { h.editor.state.inventory[0] = InventorySlot{}; }},
    {"Set All Qty", [](History& h) { setAllQuantities(h.editor.state); }},
    {"a rename", [](History& h) { h.doc.partyEntry(1)->setEntryName("Wendrel"); }},
    {"a location",
     [](History& h) {
         h.editor.state.areaName = "AR4401";
         h.editor.state.positionX = 312;
         h.editor.state.positionY = 77;
     }},
    {"an import", [](History& h) { ASSERT_TRUE(h.doc.importCharacter(1, kChr)); }},
};

} // namespace

TEST_F(History, EveryKindOfStepUndoesToTheSavedBytesAndRedoesToTheEdited) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        doc.ClearContents();
        host.shown = 0;
        SetUp();
        history.clear();
        show(1);
        const Image before = saved();
        history.markSaved();
        step(c.name, [&] { c.change(*this); });
        const Image after = saved();
        ASSERT_NE(before, after);

        move(true);
        EXPECT_TRUE(history.atSaved());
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

TEST_F(History, TheSavedPointFollowsSaveAndIsLostWhenItsRedoIsDropped) {
    step("Strength", [&] { editor.state.strength = 5; });
    history.markSaved();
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
    const DocumentState s = capture();
    EXPECT_FALSE(history.record("Strength", s, s));
    EXPECT_FALSE(history.canUndo());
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
