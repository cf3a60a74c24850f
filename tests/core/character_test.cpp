// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/CharacterRecord.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/Fakes.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace wh;
using namespace wh::test;

namespace {

const std::string kGame = "/game/save/000000002-Deep/Wyrmhold.gam";
const std::string kChar = "/game/Characters/ash.chr";

// A form that keeps no controls: it counts what the editor asks of it and
// lets a test edit or refuse on read-back.
struct ScriptForm : CharacterForm {
    int writes = 0, fills = 0, resets = 0;
    std::vector<int> refreshed;
    bool refuse = false;
    std::function<void(CharacterEditState&)> edit;

    void writeForm(const CharacterEditState&) override { ++writes; }
    bool readForm(CharacterEditState& s) override {
        if (edit) edit(s);
        return !refuse;
    }
    void fillPositionRows(const CharacterEditState&) override {
        ++fills;
        refreshed.clear();
    }
    void refreshPositionRow(const CharacterEditState&, int slot) override { refreshed.push_back(slot); }
    void resetView() override { ++resets; }
};

// What the rebuild writes for a builder record: the builder leaves the
// known spells' level and type fields 0, the editor fills them in.
std::vector<uint8_t> canonical(const RecordSpec& want) {
    auto r = buildRecord(want);
    CharacterRecord v{MutableBytes(r)};
    for (uint32_t j = 0; j < want.knownSpells.size(); ++j) {
        KnownSpellSlot slot;
        EXPECT_TRUE(AddKnownSpell(want.knownSpells[j], slot));
        wr16(v.knownSpell(j), knownSpell::level, uint16_t(SpellLevelOf(want.knownSpells[j])));
        wr16(v.knownSpell(j), knownSpell::spellType, uint16_t(slot.spellType));
    }
    return r;
}

std::vector<size_t> differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::vector<size_t> out;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) out.push_back(i);
    return out;
}

class Character : public ::testing::Test {
protected:
    RecordingMessages msgs;
    MemoryFileStore store;
    ScriptedHost host;
    CWHEditDoc doc{store, msgs, &host};
    ScriptForm form;
    CharacterEditor editor{doc, form};
    int selected = 0;

    void SetUp() override {
        // Save commits the selected character the way the form view does.
        host.onHint = [this](UpdateHint hint) {
            return hint != hintSaving || editor.RebuildCharacter(selected) != RebuildResult::FormRefused;
        };
    }

    void open(const GameSpec& g) {
        store.files[kGame] = buildSavedGame(g);
        ASSERT_TRUE(doc.openSavedGame(kGame, "Deep"));
    }
    // One party member with this record, standing in a typical game.
    void openWith(const RecordSpec& want) {
        GameSpec g = typicalGame(1, 1);
        g.party[0].record = buildRecord(want);
        open(g);
        ASSERT_TRUE(editor.DecodeCharacter(0));
    }
    Bytes record(int i = 0) { return doc.partyBuffers()[size_t(i)].data; }
    std::string rebuiltKnown(uint32_t j) { return rdText(CharacterRecordView(record()).knownSpell(j), 0, 8); }
    std::string rebuiltMemorized(uint32_t j) {
        return rdText(CharacterRecordView(record()).memorizedSpell(j), 0, 8);
    }
};

} // namespace

TEST_F(Character, DecodesScalarsInventoryAndSpells) {
    GameSpec g = typicalGame(2, 0);
    g.party[1].x = 333;
    g.party[1].y = 444;
    g.party[1].areaName = "AR0100";
    open(g);
    ASSERT_TRUE(editor.DecodeCharacter(1));
    const CharacterEditState& s = editor.state;

    EXPECT_EQ(s.strength, 16);
    EXPECT_EQ(s.dexterity, 14);
    EXPECT_EQ(s.charisma, 10);
    EXPECT_EQ(s.experience, 5000u);
    EXPECT_EQ(s.hitPoints, 30);
    EXPECT_EQ(s.thac0, 18);
    EXPECT_EQ(s.racialEnemy, 110);
    EXPECT_EQ(s.mageSpecialty, 0x4000);
    EXPECT_EQ(s.alignment, 0x11);
    EXPECT_EQ(s.gold, 1234u); // the party's, not the record's 77
    EXPECT_EQ(s.areaName, "AR0100");
    EXPECT_EQ(s.positionX, 333);
    EXPECT_EQ(s.positionY, 444);
    EXPECT_EQ(form.writes, 1);

    EXPECT_EQ(form.fills, 1);
    EXPECT_EQ(form.refreshed, (std::vector<int>{0, 1, 9, 13, 21}));
    const InventorySlot& arrows = s.inventory[13];
    EXPECT_STREQ(arrows.resPrefix, "AROW");
    EXPECT_STREQ(arrows.resSuffix, "01");
    EXPECT_STREQ(arrows.displayName, "Arrow");
    EXPECT_EQ(arrows.category, 4);
    EXPECT_EQ(arrows.quantity, 40);
    EXPECT_EQ(arrows.catalogValue, 1);
    EXPECT_EQ(arrows.identified, 1);
    EXPECT_TRUE(s.inventory[2].empty());
    EXPECT_EQ(ItemCount(s), 5);

    EXPECT_EQ(s.knownSpells[0].catalogIndex, 78); // SPWI112
    EXPECT_EQ(s.knownSpells[0].timesMemorized, 2);
    EXPECT_EQ(s.knownSpells[1].timesMemorized, 0);
    EXPECT_EQ(s.knownSpells[2].spellType, kSpellPriest);
    EXPECT_EQ(s.knownSpells[2].timesMemorized, 1);
    EXPECT_FALSE(s.knownSpells[3].used());
    EXPECT_EQ(KnownSpellCount(s), 3);
    EXPECT_EQ(MemorizedSpellCount(s), 3);
    EXPECT_EQ(s.memorizationRowCount, 3);
    EXPECT_EQ(s.memorizationRows[1].firstMemorized, 2u);
}

TEST_F(Character, DualClassFromTheSignedFlagsByte) {
    const std::pair<uint32_t, bool> cases[] = {{0x08, true},  {0x07, false}, {0x7F, true},
                                               {0x80, false}, {0xFF, false}, {0x0107, false}};
    for (auto [flags, dual] : cases) {
        auto r = buildRecord(typicalRecord(0));
        wr32(r, rec::flags, flags);
        openWith(typicalRecord(0));
        doc.replacePartyBuffer(0, r);
        ASSERT_TRUE(editor.DecodeCharacter(0));
        EXPECT_EQ(editor.state.dualClassEnabled, dual) << std::hex << flags;
    }
}

TEST_F(Character, NothingToDecodeOutsideTheParty) {
    open(typicalGame(2, 1));
    for (int i : {-1, 2, 6}) {
        EXPECT_FALSE(editor.DecodeCharacter(i)) << i;
        EXPECT_EQ(editor.RebuildCharacter(i), RebuildResult::Skipped) << i;
    }
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(form.resets, 0);
}

TEST_F(Character, OpenDecodeRebuildSaveGivesCanonicalFileAndThenNothingChanges) {
    GameSpec g = typicalGame(6, 3);
    open(g);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(editor.DecodeCharacter(i));
        ASSERT_EQ(editor.RebuildCharacter(i), RebuildResult::Done);
    }
    selected = 5;
    ASSERT_TRUE(editor.DecodeCharacter(5));
    ASSERT_TRUE(doc.OnSave());

    GameSpec expected = g;
    for (int i = 0; i < 6; ++i)
        expected.party[size_t(i)].record = canonical(typicalRecord(i));
    auto first = store.files[kGame];
    EXPECT_EQ(first, buildSavedGame(expected));

    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(editor.DecodeCharacter(i));
        ASSERT_EQ(editor.RebuildCharacter(i), RebuildResult::Done);
    }
    ASSERT_TRUE(doc.OnSave());
    EXPECT_EQ(store.files[kGame], first);
}

TEST_F(Character, EveryScalarLandsAtItsOffsetAndNowhereElse) {
    using Edit = std::function<void(CharacterEditState&)>;
    auto bump = [](int CharacterEditState::*m) -> Edit {
        return [m](CharacterEditState& s) { s.*m = (s.*m + 1) & 0xFF; };
    };
    struct Case {
        const char* member;
        Edit edit;
        std::vector<size_t> offsets; // bytes that change; for single bytes the value goes up by one
        std::vector<uint8_t> values = {};
    };
    using S = CharacterEditState;
    const Case cases[] = {
        {"strength", bump(&S::strength), {0x238}},
        {"strengthBonus", bump(&S::strengthBonus), {0x239}},
        {"intelligence", bump(&S::intelligence), {0x23A}},
        {"wisdom", bump(&S::wisdom), {0x23B}},
        {"dexterity", bump(&S::dexterity), {0x23C}},
        {"constitution", bump(&S::constitution), {0x23D}},
        {"charisma", bump(&S::charisma), {0x23E}},
        {"animationLow", bump(&S::animationLow), {0x28}},
        {"animationHigh", bump(&S::animationHigh), {0x29}},
        {"armorClass", bump(&S::armorClass), {0x48}},
        {"thac0", bump(&S::thac0), {0x52}},
        {"attacks", bump(&S::attacks), {0x53}},
        {"saveDeath", bump(&S::saveDeath), {0x54}},
        {"saveWands", bump(&S::saveWands), {0x55}},
        {"savePolymorph", bump(&S::savePolymorph), {0x56}},
        {"saveBreath", bump(&S::saveBreath), {0x57}},
        {"saveSpells", bump(&S::saveSpells), {0x58}},
        {"magicResistance", bump(&S::magicResistance), {0x5D}},
        {"lore", bump(&S::lore), {0x66}},
        {"openLocks", bump(&S::openLocks), {0x67}},
        {"moveSilently", bump(&S::moveSilently), {0x68}},
        {"findTraps", bump(&S::findTraps), {0x69}},
        {"pickPockets", bump(&S::pickPockets), {0x6A}},
        {"level1", bump(&S::level1), {0x234}},
        {"level2", bump(&S::level2), {0x235}},
        {"level3", bump(&S::level3), {0x236}},
        {"racialEnemy", bump(&S::racialEnemy), {0x241}},
        {"race", bump(&S::race), {0x272}},
        {"classId", bump(&S::classId), {0x273}},
        {"sex", bump(&S::sex), {0x275}},
        {"alignment", bump(&S::alignment), {0x27B}},
        {"experience", [](S& s) { s.experience = 0x01020304; }, {0x18, 0x19, 0x1A, 0x1B}, {4, 3, 2, 1}},
        {"hitPoints", [](S& s) { s.hitPoints = 0x0102; }, {0x24, 0x25, 0x26, 0x27}, {2, 1, 2, 1}},
        {"mageSpecialty", [](S& s) { s.mageSpecialty = 0x0102; }, {0x246, 0x247}, {2, 1}},
        {"proficiency.2 with first class 3",
         [](S& s) {
             s.proficiency[2] = 2;
             s.firstClassProficiency[2] = 3;
         },
         {0x70},
         {0x1A}},
        {"proficiency.7 keeps 3 bits", [](S& s) { s.proficiency[7] = 0xF; }, {0x75}, {0x07}},
        {"firstClassProficiency.0 truncated to a byte",
         [](S& s) { s.firstClassProficiency[0] = 0x21; },
         {0x6E},
         {0x09}}, // 0x21 * 8 + 1 = 0x109
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        openWith(typicalRecord(0));
        ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
        auto before = doc.partyBuffers()[0].data;
        auto image = doc.image();
        ASSERT_TRUE(editor.DecodeCharacter(0));
        c.edit(editor.state);
        ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
        auto after = doc.partyBuffers()[0].data;

        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(differences(before, after), c.offsets);
        for (size_t k = 0; k < c.offsets.size(); ++k) {
            uint8_t want = c.values.empty() ? uint8_t(before[c.offsets[k]] + 1) : c.values[k];
            EXPECT_EQ(after[c.offsets[k]], want) << std::hex << c.offsets[k];
        }
        EXPECT_EQ(doc.image(), image);
    }
}

TEST_F(Character, SavedGameGoldGoesToTheHeaderExportedGoldToTheRecord) {
    openWith(typicalRecord(0));
    auto rec = doc.partyBuffers()[0].data;
    editor.state.gold = 0x00ABCDEF;
    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    EXPECT_EQ(doc.header()->partyGold(), 0x00ABCDEFu);
    EXPECT_EQ(rd32(record(), rec::gold), 77u);

    store.files[kChar] = buildExportedCharacter(buildRecord(typicalRecord(3)), "Ash");
    ASSERT_TRUE(doc.openExportedCharacter(kChar, "Ash"));
    auto image = doc.image();
    ASSERT_TRUE(editor.DecodeCharacter(0));
    EXPECT_EQ(editor.state.gold, 77u);
    EXPECT_TRUE(editor.state.areaName.empty());
    editor.state.gold = 5000000;
    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    EXPECT_EQ(rd32(record(), rec::gold), 5000000u);
    EXPECT_EQ(doc.image(), image);
}

TEST_F(Character, MovingOneMemberMovesTheWholePartyIn16Bits) {
    GameSpec g = typicalGame(6, 1);
    for (int i = 0; i < 6; ++i)
        g.party[size_t(i)].x = uint16_t(1000 + 7 * i); // a loose formation
    open(g);
    auto image = doc.image();

    // Unchanged location: the entries stay as they are.
    ASSERT_TRUE(editor.DecodeCharacter(2));
    ASSERT_EQ(editor.RebuildCharacter(2), RebuildResult::Done);
    EXPECT_EQ(doc.image(), image);

    struct Case {
        std::function<void(CharacterEditState&)> edit;
        std::string area;
        uint16_t x, y, viewX, viewY;
    };
    // Member 0 stands where the formation starts, so each case builds on the last.
    const Case cases[] = {
        {[](auto& s) { s.positionX += 10; }, "AR2600", 1010, 800, 690, 560},
        {[](auto& s) { s.positionY = 50; }, "AR2600", 1010, 50, 690, 65346}, // 50 - 240 in 16 bits
        {[](auto& s) { s.areaName = "AR0100"; }, "AR0100", 1010, 50, 690, 65346},
        {[](auto& s) { s.positionX = 100; }, "AR0100", 100, 50, 65316, 65346},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(editor.DecodeCharacter(0));
        c.edit(editor.state);
        ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(c.area + " member " + std::to_string(i));
            PartyEntry e = *doc.partyEntry(i);
            EXPECT_EQ(e.areaName(), c.area);
            EXPECT_EQ(e.positionX(), uint16_t(c.x + (i % 3) * 40));
            EXPECT_EQ(e.positionY(), uint16_t(c.y + (i / 3) * 40));
            EXPECT_EQ(e.viewX(), c.viewX);
            EXPECT_EQ(e.viewY(), c.viewY);
        }
    }
}

TEST_F(Character, InnateRowIsAddedOnDecodeAndCountsItsAbilities) {
    RecordSpec want;
    want.knownSpells = {"SPIN101", "SPWI112"};
    want.memRows = {{0, 3, 3, 1, 4, 0x00050000}}; // wizard level 1 only; high half of the entries is carried
    openWith(want);

    ASSERT_EQ(editor.state.memorizationRowCount, 2);
    const MemorizationInfo& added = editor.state.memorizationRows[1];
    EXPECT_EQ(added.spellType, kSpellInnate);
    EXPECT_EQ(added.level, 0);
    EXPECT_EQ(added.canMemorize, 0);
    EXPECT_EQ(added.memorizedEntries, 0u);
    EXPECT_EQ(editor.state.knownSpells[0].timesMemorized, 0);

    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    CharacterRecordView r(record());
    ASSERT_EQ(r.memorizationCount(), 2u);
    // The innate ability with no copy memorized is written once, and its row says so.
    ASSERT_EQ(r.memorizedCount(), 1u);
    EXPECT_EQ(rebuiltMemorized(0), "SPIN101");
    Bytes innate = r.memorizationInfo(1);
    EXPECT_EQ(rd16(innate, memInfo::spellType), kSpellInnate);
    EXPECT_EQ(rd16(innate, memInfo::canMemorize), 1);
    EXPECT_EQ(rd16(innate, memInfo::canMemorizeNow), 1);
    EXPECT_EQ(rd32(innate, memInfo::memorizedEntries), 1u);
    Bytes wizard = r.memorizationInfo(0);
    EXPECT_EQ(rd16(wizard, memInfo::canMemorize), 3);
    EXPECT_EQ(rd32(wizard, memInfo::firstMemorized), 4u);
    EXPECT_EQ(rd32(wizard, memInfo::memorizedEntries), 0x00050000u);
    EXPECT_EQ(rd32(r.memorizedSpell(0), memorized::memorizedFlags), 1u);
    // The commit counted into the state's own rows.
    EXPECT_EQ(editor.state.memorizationRows[1].canMemorize, 1);
    EXPECT_EQ(RecordLength(record()), record().size());
}

TEST_F(Character, SpellsAreCountedUnderTheLevelTheEditorGivesThem) {
    RecordSpec want;
    want.knownSpells = {"SPWI108", "SPWI101"};
    want.memorized = {"SPWI108", "SPWI108", "SPPR301"}; // SPPR301: not known, and no priest row
    want.memRows = {{0, 4, 4, 1, 0, 9}, {1, 2, 2, 1, 0, 9}, {0, 0, 0, 2, 0, 0}};
    openWith(want);

    EXPECT_EQ(editor.state.knownSpells[0].timesMemorized, 2);
    // A memorized spell the character does not know becomes known, memorized once.
    const KnownSpellSlot& added = editor.state.knownSpells[2];
    EXPECT_STREQ(added.resource, "SPPR301");
    EXPECT_EQ(added.spellType, kSpellPriest);
    EXPECT_EQ(added.timesMemorized, 1);

    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    CharacterRecordView r(record());
    ASSERT_EQ(r.knownSpellsCount(), 3u);
    EXPECT_EQ(rebuiltKnown(2), "SPPR301");
    EXPECT_EQ(rd16(r.knownSpell(0), knownSpell::level), 1);
    EXPECT_EQ(rd16(r.knownSpell(0), knownSpell::spellType), kSpellWizard);
    EXPECT_EQ(rd16(r.knownSpell(2), knownSpell::level), 2);
    EXPECT_EQ(rd32(r.memorizationInfo(0), memInfo::memorizedEntries), 0u);
    EXPECT_EQ(rd32(r.memorizationInfo(1), memInfo::memorizedEntries), 2u);
    ASSERT_EQ(r.memorizedCount(), 3u);
    EXPECT_EQ(rebuiltMemorized(0), "SPWI108");
    EXPECT_EQ(rebuiltMemorized(1), "SPWI108");
    EXPECT_EQ(rebuiltMemorized(2), "SPPR301"); // written though no row counts it
}

TEST_F(Character, SpellsOutsideTheCatalogKeepTheirTypeOrFailTheDecode) {
    RecordSpec want;
    want.knownSpells = {"SPWI999", "spin150"};
    openWith(want);
    EXPECT_EQ(editor.state.knownSpells[0].catalogIndex, kSpellCatalogRows);
    EXPECT_EQ(editor.state.knownSpells[0].spellType, kSpellWizard);
    EXPECT_EQ(editor.state.knownSpells[1].spellType, kSpellInnate);
    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    EXPECT_EQ(rebuiltKnown(0), "SPWI999");
    EXPECT_EQ(rd16(CharacterRecordView(record()).knownSpell(0), knownSpell::level), 8);

    RecordSpec full;
    full.knownSpells.assign(500, "SPWI101");
    struct Case {
        const char* what;
        RecordSpec want;
        std::string text, title;
    };
    RecordSpec unknownKnown, unknownMemorized, noRoom = full;
    unknownKnown.knownSpells = {"SPWI101", "XXYY101"};
    unknownMemorized.memorized = {"XXYY101"};
    noRoom.memorized = {"SPWI102"};
    const Case cases[] = {
        {"known", unknownKnown, "Unknown spell type. Cannot load.", "Warning"},
        {"memorized", unknownMemorized, "Unkown spell type. Cannot load.", kAppTitle},
        {"no free slot", noRoom, "Error adding a memorized spell to the list of known spells. Cannot Load.",
         kAppTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSpec g = typicalGame(2, 0);
        g.party[1].record = buildRecord(c.want);
        open(g);
        ASSERT_TRUE(editor.DecodeCharacter(0));
        msgs.clear();
        form.resets = 0;
        EXPECT_FALSE(editor.DecodeCharacter(1));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, c.text);
        EXPECT_EQ(msgs.shown[0].title, c.title);
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Warning);
        EXPECT_EQ(form.resets, 1);
        EXPECT_EQ(editor.decodedIndex(), -1);
        EXPECT_EQ(editor.RebuildCharacter(1), RebuildResult::Skipped);
        EXPECT_EQ(doc.partyBuffers()[1].data, g.party[1].record);
    }

    // A full table decodes, and the memorized copies stay on the first slot.
    full.memorized = {"SPWI101", "SPWI101"};
    openWith(full);
    EXPECT_EQ(editor.state.knownSpells[0].timesMemorized, 2);
    EXPECT_EQ(editor.state.knownSpells[499].timesMemorized, 0);
}

TEST_F(Character, ItemsAreStoredOncePerEntryInSlotOrder) {
    RecordSpec want;
    want.items = {{"HELM04", 0, 1}, {"SW1H04", 0, 1}, {"POTN08", 3, 1}};
    want.slotTable[5] = 0; // the helm in a ring position and
    want.slotTable[0] = 0; // in the helm position
    want.slotTable[9] = 1; // the potion is in no position at all
    openWith(want);

    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Unknown equipment position."}));
    EXPECT_STREQ(editor.state.inventory[0].displayName, "Helmet of Defense");
    EXPECT_TRUE(editor.state.inventory[5].empty());
    EXPECT_EQ(form.refreshed, (std::vector<int>{0, 9}));

    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    CharacterRecordView r(record());
    ASSERT_EQ(r.itemsCount(), 2u);
    Bytes slots = r.itemSlotTable();
    for (int j = 0; j < kItemSlotCount; ++j)
        EXPECT_EQ(rd16(slots, size_t(2 * j)), j == 0 ? 0 : j == 9 ? 1 : 0xFFFF) << j;
    EXPECT_EQ(rd16(slots, itemSlots::selectedWeapon), 1000);
    EXPECT_EQ(rd16(slots, itemSlots::selectedWeaponAbility), 0);
    EXPECT_EQ(rdText(r.itemEntry(0), 0, 8), "HELM04");
    EXPECT_EQ(rdText(r.itemEntry(1), 0, 8), "SW1H04");
}

TEST_F(Character, ItemsOutsideTheCatalog) {
    struct Case {
        std::string resource;
        uint16_t flags;
        int32_t category, identified;
        std::string prefix, name;
        int writtenFlags; // -1: not written
    };
    const Case cases[] = {
        {"XXXX01", 4, 16, 4, "XXXX", "Unknown:XXXX01", 1},
        {"XXXX01", 0, 16, 0, "XXXX", "Unknown:XXXX01", 0},
        {"XXXX01", 0xFFFF, 16, -1, "XXXX", "Unknown:XXXX01", 1},
        {"helm01", 0, 16, 0, "helm", "Unknown:helm01", 0}, // case matters
        {"HELM01", 0, 2, 1, "HELM", "Helmet", 1},          // catalog items always 1
        {"ABC", 1, 16, 1, "A", "Unknown:ABC", 1},
        {"AB", 1, 16, 1, "", "Unknown:AB", -1}, // too short: an empty slot, gone at the rebuild
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource + " " + std::to_string(c.flags));
        RecordSpec want;
        want.place(3, {c.resource, 7, c.flags});
        openWith(want);
        const InventorySlot& slot = editor.state.inventory[3];
        EXPECT_EQ(slot.category, c.category);
        EXPECT_EQ(slot.identified, c.identified);
        EXPECT_EQ(slot.resPrefix, c.prefix);
        EXPECT_EQ(slot.displayName, c.name);
        EXPECT_EQ(slot.quantity, 7);
        EXPECT_EQ(slot.catalogValue, 0);

        ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
        CharacterRecordView r(record());
        if (c.writtenFlags < 0) {
            EXPECT_EQ(r.itemsCount(), 0u);
            continue;
        }
        ASSERT_EQ(r.itemsCount(), 1u);
        EXPECT_EQ(rdText(r.itemEntry(0), 0, 8), c.resource);
        EXPECT_EQ(rd16(r.itemEntry(0), itemEntry::quantity), 7);
        EXPECT_EQ(rd16(r.itemEntry(0), itemEntry::itemFlags), c.writtenFlags);
    }
}

TEST_F(Character, ItemAndSpellEditsLandInTheirTables) {
    openWith(typicalRecord(0));
    const ItemCatalogEntry& ring = ItemCatalog[*findItem("RING", "06")];
    std::memcpy(static_cast<void*>(&editor.state.inventory[4]), &ring, sizeof ring);
    editor.state.inventory[4].quantity = 1;
    ASSERT_TRUE(AddKnownSpell("SPWI304", editor.state.knownSpells[3]));
    editor.state.knownSpells[3].timesMemorized = 1;
    editor.state.inventory[21] = InventorySlot{}; // the potion goes
    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);

    RecordSpec want = typicalRecord(0);
    want.items.clear();
    want.slotTable = RecordSpec::emptySlots();
    want.place(0, {"HELM01", 0, 1});
    want.place(1, {"CHAN01", 0, 1});
    want.place(4, {"RING06", 1, 1});
    want.place(9, {"SW1H04", 0, 1});
    want.place(13, {"AROW01", 40, 1});
    want.knownSpells.push_back("SPWI304");
    want.memorized.push_back("SPWI304");
    auto expected = canonical(want);
    // The effects move with the tables, byte for byte.
    auto loaded = buildRecord(typicalRecord(0));
    std::copy(loaded.end() - 2 * 48, loaded.end(), expected.end() - 2 * 48);
    EXPECT_EQ(doc.partyBuffers()[0].data, expected);
}

TEST_F(Character, RefusedFormChangesNothing) {
    GameSpec g = typicalGame(3, 1);
    g.party[0].record = buildRecord([] {
        RecordSpec s = typicalRecord(0);
        s.knownSpells.push_back("SPIN101"); // its row would count 1 on a commit
        return s;
    }());
    open(g);
    ASSERT_TRUE(editor.DecodeCharacter(0));
    auto before = editor.state;
    auto image = doc.image();
    auto buffer = doc.partyBuffers()[0].data;

    editor.state.gold = 1;
    editor.state.positionX = 5;
    editor.state.inventory[0] = InventorySlot{};
    form.edit = [](CharacterEditState& s) { s.strength = 99; };
    form.refuse = true;
    EXPECT_EQ(editor.RebuildCharacter(0), RebuildResult::FormRefused);
    EXPECT_EQ(doc.partyBuffers()[0].data, buffer);
    EXPECT_EQ(doc.image(), image);
    EXPECT_EQ(editor.state.strength, before.strength);
    EXPECT_EQ(editor.state.memorizationRows[2].canMemorize, 0);

    // Nor does a save go ahead on it.
    EXPECT_FALSE(doc.OnSave());
    EXPECT_EQ(store.files[kGame], image);
    EXPECT_FALSE(msgs.saw("File Saved."));

    form.refuse = false;
    EXPECT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    EXPECT_EQ(editor.state.strength, 99);
    EXPECT_EQ(editor.state.memorizationRows[2].canMemorize, 1);
    EXPECT_EQ(doc.header()->partyGold(), 1u);
}

TEST_F(Character, RecordAcceptedDespiteItsLengthIsSavedUnchanged) {
    GameSpec g = typicalGame(2, 1);
    g.party[1].record = buildRecord(typicalRecord(1));
    g.party[1].record.insert(g.party[1].record.end(), 12, 0xAB);
    msgs.answer(MsgAnswer::Yes);
    open(g);
    selected = 1;
    ASSERT_TRUE(editor.DecodeCharacter(1));
    editor.state.strength = 3;
    editor.state.gold = 42;
    msgs.clear();

    ASSERT_TRUE(doc.OnSave());
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, "There has been an error recreating the game information from the source "
                                  "buffer. Unable to save the changes.");
    EXPECT_EQ(msgs.shown[0].title, "Warning");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(msgs.shown[1].text, "File Saved.");
    EXPECT_EQ(store.files[kGame], buildSavedGame(g)); // gold not applied either
}

TEST_F(Character, RecordsTheEditorCannotHoldAreRefusedAndTheRestStaysEditable) {
    auto tableOutside = buildRecord(typicalRecord(1));
    wr32(tableOutside, rec::itemsOffset, uint32_t(tableOutside.size() - 20));
    auto hugeCount = buildRecord(typicalRecord(1));
    wr32(hugeCount, rec::knownSpellsCount, 0xFFFFFFFF);
    RecordSpec many;
    many.knownSpells.assign(501, "SPWI101");
    RecordSpec rows;
    rows.memRows.assign(100, MemRow{0, 1, 1, 1, 0, 0});

    struct Case {
        const char* what;
        std::vector<uint8_t> record;
        std::string reason;
    };
    const Case cases[] = {
        {"items outside", tableOutside, "its item table lies outside the record."},
        {"count outside", hugeCount, "its known spell table lies outside the record."},
        {"501 spells", buildRecord(many), "it lists 501 known spells, and the editor holds at most 500."},
        {"101 rows", buildRecord(rows), "it needs 101 spell level rows, and the editor holds at most 100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSpec g = typicalGame(3, 1);
        g.party[1].record = c.record;
        msgs.fallback = MsgAnswer::Yes; // keep loading past a length warning
        open(g);
        ASSERT_TRUE(editor.DecodeCharacter(0));
        ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
        auto member0 = editor.state;
        msgs.clear();
        form = ScriptForm{};

        EXPECT_FALSE(editor.DecodeCharacter(1));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, "The record of Hero1 cannot be edited: " + c.reason +
                                          " The rest of the file can still be edited.");
        EXPECT_EQ(msgs.shown[0].title, kAppTitle);
        EXPECT_EQ(form.resets, 0);
        EXPECT_EQ(form.writes, 0);
        EXPECT_EQ(editor.state.strength, member0.strength);
        EXPECT_EQ(editor.state.knownSpells[0].catalogIndex, member0.knownSpells[0].catalogIndex);
        EXPECT_EQ(editor.RebuildCharacter(1), RebuildResult::Skipped);
        EXPECT_EQ(doc.partyBuffers()[1].data, c.record);

        selected = 2;
        ASSERT_TRUE(editor.DecodeCharacter(2));
        editor.state.strength = 17;
        ASSERT_TRUE(doc.OnSave());
        ASSERT_TRUE(doc.openSavedGame(kGame, "Deep"));
        EXPECT_EQ(doc.partyBuffers()[1].data, c.record);
        EXPECT_EQ(rd8(doc.partyBuffers()[2].data, rec::strength), 17);
    }
}

TEST_F(Character, LimitsThemselvesAreHeld) {
    RecordSpec want;
    want.knownSpells.assign(500, "SPPR101");
    want.memRows.assign(99, MemRow{0, 1, 1, 0, 0, 0});
    want.memRows.push_back({0, 0, 0, 2, 0, 0});
    openWith(want);
    EXPECT_EQ(KnownSpellCount(editor.state), 500);
    EXPECT_EQ(editor.state.memorizationRowCount, 100);
    ASSERT_EQ(editor.RebuildCharacter(0), RebuildResult::Done);
    EXPECT_EQ(doc.partyBuffers()[0].data, canonical(want));
}

TEST_F(Character, StateOfAnEmptiedDocumentIsNeverCommitted) {
    openWith(typicalRecord(0));
    editor.state.strength = 3;
    open(typicalGame(2, 0));
    auto buffer = doc.partyBuffers()[0].data;
    EXPECT_EQ(editor.decodedIndex(), -1);
    EXPECT_EQ(editor.RebuildCharacter(0), RebuildResult::Skipped);
    EXPECT_EQ(doc.partyBuffers()[0].data, buffer);
}

TEST_F(Character, RecordTooLargeToBuildIsReportedAndNothingChanges) {
    openWith(typicalRecord(0));
    auto buffer = doc.partyBuffers()[0].data;
    auto image = doc.image();
    editor.state.knownSpells[0].timesMemorized = INT32_MAX;
    editor.state.gold = 1;
    EXPECT_EQ(editor.RebuildCharacter(0), RebuildResult::NoMemory);
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Cannot create copy buffer. Unable to save data."}));
    EXPECT_EQ(msgs.shown[0].title, kAppTitle);
    EXPECT_EQ(doc.partyBuffers()[0].data, buffer);
    EXPECT_EQ(doc.image(), image);
}
