// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/AreaCatalog.h"
#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "catalog/Vocabularies.h"

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wh {
namespace {

// ---------------------------------------------------------------------------------------------
// Items

std::vector<int> itemRowsBeforeEnd() {
    std::vector<int> rows;
    for (int i = 0; ItemCatalog[i].category != kItemCategoryEnd; ++i)
        rows.push_back(i);
    return rows;
}

TEST(ItemCatalog, IterationStopsAtTheEndRowAfter550Rows) {
    EXPECT_EQ(itemRowsBeforeEnd().size(), 550u);
    const ItemCatalogEntry& end = ItemCatalog[kItemCatalogRows];
    EXPECT_EQ(end.category, kItemCategoryEnd);
    EXPECT_EQ(itemPrefix(end), "");
    EXPECT_EQ(itemSuffix(end), "");
    EXPECT_STREQ(end.displayName, "");
    EXPECT_EQ(end.quantity, 0);
    EXPECT_EQ(end.hasQuantity, 0);
    EXPECT_EQ(end.identified, 0);
}

TEST(ItemCatalog, RowsAndQuantityRowsPerCategory) {
    struct Expected {
        int rows;
        int withQuantity;
    };
    const std::map<int, Expected> expected = {
        {0, {31, 0}},   {1, {79, 5}},  {2, {13, 0}},    {3, {15, 1}},   {4, {24, 24}}, {5, {5, 0}},
        {6, {24, 1}},   {7, {17, 0}},  {8, {6, 0}},     {9, {8, 0}},    {10, {10, 0}}, {11, {47, 47}},
        {12, {11, 11}}, {13, {69, 0}}, {14, {112, 85}}, {15, {79, 31}},
    };
    std::map<int, Expected> counted;
    for (int i : itemRowsBeforeEnd()) {
        Expected& c = counted[ItemCatalog[i].category];
        ++c.rows;
        c.withQuantity += ItemCatalog[i].hasQuantity;
    }
    ASSERT_EQ(counted.size(), expected.size()); // no code 16 or other stray category
    for (const auto& [category, e] : expected) {
        SCOPED_TRACE(ItemCategoryNames[category]);
        EXPECT_EQ(counted[category].rows, e.rows);
        EXPECT_EQ(counted[category].withQuantity, e.withQuantity);
    }
}

TEST(ItemCatalog, GroupsAreContiguousAndInListOrder) {
    const std::vector<int> order = {2, 5, 8, 10, 0, 9, 7, 1, 12, 4, 6, 11, 3, 13, 15, 14};
    std::vector<int> seen;
    for (int i : itemRowsBeforeEnd()) {
        if (seen.empty() || seen.back() != ItemCatalog[i].category) seen.push_back(ItemCatalog[i].category);
    }
    EXPECT_EQ(seen, order);
    // Helm 13 + Belt 5 + Boot 6 + Gauntlet 10 rows come before the first Armor row.
    EXPECT_EQ(ItemCatalog[34].category, 0);
    EXPECT_EQ(itemResourceName(ItemCatalog[34]), "PLAT01");
    EXPECT_EQ(ItemCatalog[33].category, 10);
}

TEST(ItemCatalog, EveryRowIsWellFormedAndKeysAreUnique) {
    std::set<std::string> keys;
    for (int i : itemRowsBeforeEnd()) {
        const ItemCatalogEntry& e = ItemCatalog[i];
        SCOPED_TRACE(i);
        const std::string_view prefix = itemPrefix(e);
        EXPECT_TRUE(prefix.size() == 3 || prefix.size() == 4);
        EXPECT_EQ(itemSuffix(e).size(), 2u);
        for (char c : itemResourceName(e))
            EXPECT_TRUE(std::isupper(c) || std::isdigit(c)) << c;
        EXPECT_GT(std::strlen(e.displayName), 0u);
        EXPECT_LE(std::strlen(e.displayName), 44u);
        EXPECT_EQ(e.quantity, 0);
        EXPECT_TRUE(e.hasQuantity == 0 || e.hasQuantity == 1);
        EXPECT_EQ(e.identified, 1);
        EXPECT_TRUE(keys.insert(itemResourceName(e)).second) << itemResourceName(e);
    }
}

TEST(ItemCatalog, FirstAndLastKeyOfEachGroup) {
    struct Case {
        int row;
        const char* key;
    };
    const Case cases[] = {
        {0, "HELM01"},   {12, "HELM13"},  {13, "BELT01"},  {18, "BOOT01"},  {23, "BOOT06"},  {24, "BRAC01"},
        {34, "PLAT01"},  {64, "CLCK19"},  {65, "CLCK01"},  {73, "SHLD01"},  {89, "SHLD18"},  {90, "HAMM01"},
        {168, "BOW09"},  {169, "WAND02"}, {180, "BOLT01"}, {203, "BULL03"}, {204, "RING01"}, {227, "RING25"},
        {228, "POTN02"}, {275, "AMUL01"}, {290, "BOOK01"}, {358, "BOOK70"}, {359, "MISC01"}, {437, "MISC90"},
        {438, "SCRL02"}, {549, "SCRLZZ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemResourceName(ItemCatalog[c.row]), c.key) << "row " << c.row;
}

struct NamedItem {
    const char* key;
    int category;
    const char* displayName;
    int hasQuantity;
};

class ItemRowTest : public ::testing::TestWithParam<NamedItem> {};

TEST_P(ItemRowTest, HasItsNameCategoryAndQuantityFlag) {
    const NamedItem& c = GetParam();
    const std::string key = c.key;
    const std::optional<int> row = findItem(key.substr(0, key.size() - 2), key.substr(key.size() - 2));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(ItemCatalog[*row].category, c.category);
    if (c.displayName) {
        EXPECT_STREQ(ItemCatalog[*row].displayName, c.displayName);
    }
    EXPECT_EQ(ItemCatalog[*row].hasQuantity, c.hasQuantity);
}

INSTANTIATE_TEST_SUITE_P(
    NamedRows, ItemRowTest,
    ::testing::Values(
        NamedItem{"HELM01", 2, "Helmet", 0}, NamedItem{"HELM04", 2, "Helmet of Defense", 0},
        NamedItem{"BELT01", 5, "Girdle", 0}, NamedItem{"BOOT01", 8, "Boots of Speed", 0},
        NamedItem{"BRAC01", 10, "Bracers of Defense AC8", 0},
        NamedItem{"BRAC06", 10, "Gauntlets of Ogre Power", 0}, NamedItem{"PLAT01", 0, "Plate Mail", 0},
        NamedItem{"PLAT02", 0, "Plate Mail +1", 0}, NamedItem{"CHAN01", 0, "Chainmail", 0},
        NamedItem{"LEAT01", 0, "Leather Armor", 0}, NamedItem{"CLCK09", 0, "Mage Robe of Cold Resistance", 0},
        NamedItem{"CLCK01", 9, "Cloak of Protection +1", 0}, NamedItem{"SHLD01", 7, "Small Shield", 0},
        NamedItem{"HAMM01", 1, "War Hammer", 0}, NamedItem{"DART01", 1, "Dart", 1},
        NamedItem{"DAGG05", 1, "Throwing Dagger", 1}, NamedItem{"SW1H04", 1, "Long Sword", 0},
        NamedItem{"BOW03", 1, "Long Bow", 0}, NamedItem{"WAND05", 12, "Wand of Fire", 1},
        NamedItem{"BOLT01", 4, "Bolt", 1}, NamedItem{"AROW01", 4, "Arrow", 1},
        NamedItem{"BULL01", 4, "Bullet", 1}, NamedItem{"RING06", 6, "Ring of Protection +1", 0},
        NamedItem{"RING20", 6, "Ring of Energy", 1}, NamedItem{"POTN08", 11, "Potion of Healing", 1},
        NamedItem{"AMUL01", 3, "Necklace of Missiles", 1},
        NamedItem{"AMUL14", 3, "Amulet of Protection +1", 0}, NamedItem{"BOOK02", 13, "Spell Book", 0},
        NamedItem{"MISC07", 15, "Gold", 1}, NamedItem{"MISC42", 15, "Diamond", 1},
        NamedItem{"SCRL03", 14, "Protection from Acid", 1}, NamedItem{"SCRL77", 14, "Magic Missile", 1},
        NamedItem{"SCRL2I", 14, "Letter", 0}));

// The edges of the ranges that decide hasQuantity.
INSTANTIATE_TEST_SUITE_P(
    QuantityEdges, ItemRowTest,
    ::testing::Values(NamedItem{"DART04", 1, nullptr, 1}, NamedItem{"DAGG04", 1, nullptr, 0},
                      NamedItem{"DAGG06", 1, nullptr, 0}, NamedItem{"SPER01", 1, nullptr, 0},
                      NamedItem{"AMUL02", 3, nullptr, 0}, NamedItem{"RING19", 6, nullptr, 0},
                      NamedItem{"RING25", 6, nullptr, 0}, NamedItem{"MISC04", 15, nullptr, 0},
                      NamedItem{"MISC13", 15, nullptr, 0}, NamedItem{"MISC16", 15, nullptr, 1},
                      NamedItem{"MISC45", 15, nullptr, 1}, NamedItem{"MISC47", 15, nullptr, 0},
                      NamedItem{"MISC90", 15, nullptr, 0}, NamedItem{"SCRL02", 14, nullptr, 1},
                      NamedItem{"SCRL2H", 14, nullptr, 1}, NamedItem{"SCRL2Z", 14, nullptr, 0},
                      NamedItem{"SCRL3A", 14, nullptr, 0}, NamedItem{"SCRL3F", 14, nullptr, 0},
                      NamedItem{"SCRL3G", 14, nullptr, 1}, NamedItem{"SCRL3H", 14, nullptr, 1},
                      NamedItem{"SCRL3I", 14, nullptr, 0}, NamedItem{"SCRL3Z", 14, nullptr, 0},
                      NamedItem{"SCRLZZ", 14, nullptr, 0}));

TEST(ItemCatalog, FindItemIsExactAndTakesTheFirstRow) {
    struct Case {
        const char* prefix;
        const char* suffix;
        std::optional<int> row;
    };
    const Case cases[] = {
        {"HELM", "01", 0},
        {"BOW", "01", 160},
        {"SCRL", "ZZ", 549},
        {"helm", "01", std::nullopt},
        {"HELM", "1", std::nullopt},
        {"HEL", "M01", std::nullopt}, // same letters, split in the wrong place
        {"PLAT", "03", std::nullopt}, // a gap in the numbering
        {"", "", std::nullopt},       // does not match the end row
    };
    for (const Case& c : cases)
        EXPECT_EQ(findItem(c.prefix, c.suffix), c.row) << c.prefix << c.suffix;
}

TEST(ItemCatalog, RowAccessOutsideTheTableGivesTheEndRow) {
    for (int index : {-1, kItemCatalogRows, kItemCatalogRows + 1, 100000}) {
        EXPECT_EQ(&itemRow(index), &ItemCatalog[kItemCatalogRows]) << index;
    }
    EXPECT_EQ(&itemRow(0), &ItemCatalog[0]);
    EXPECT_EQ(&itemRow(549), &ItemCatalog[549]);
}

TEST(ItemCatalog, CategoryNames) {
    const char* const expected[17] = {"Armor", "Weapon", "Helm",   "Amulet", "Missile",  "Belt",
                                      "Ring",  "Shield", "Boot",   "Cloak",  "Gauntlet", "Potion",
                                      "Wand",  "Book",   "Scroll", "Misc",   "???"};
    for (int code = 0; code < 17; ++code)
        EXPECT_STREQ(ItemCategoryNames[code], expected[code]) << code;
}

// ---------------------------------------------------------------------------------------------
// Spells

TEST(SpellCatalog, TypesOccupyTheirRowRangesSortedByResource) {
    struct Range {
        int type;
        int first;
        int last;
        const char* tag;
    };
    const Range ranges[] = {
        {kSpellInnate, 0, 23, "SPIN"}, {kSpellPriest, 24, 67, "SPPR"}, {kSpellWizard, 68, 129, "SPWI"}};
    for (const Range& r : ranges) {
        for (int i = r.first; i <= r.last; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(SpellCatalog[i].type, r.type);
            EXPECT_EQ(spellResource(SpellCatalog[i]).size(), 7u);
            EXPECT_EQ(spellResource(SpellCatalog[i]).substr(0, 4), r.tag);
            EXPECT_GT(std::strlen(SpellCatalog[i].name), 0u);
            if (i > r.first) {
                EXPECT_LT(spellResource(SpellCatalog[i - 1]), spellResource(SpellCatalog[i]));
            }
        }
    }
    const SpellCatalogEntry& end = SpellCatalog[kSpellCatalogRows];
    EXPECT_EQ(end.type, kSpellEnd);
    EXPECT_EQ(spellResource(end), "");
    EXPECT_STREQ(end.name, "Unknown");
}

TEST(SpellCatalog, FindSpell) {
    struct Case {
        const char* resource;
        int row;
        const char* name;
    };
    const Case cases[] = {
        {"SPWI112", 78, "Magic Missile"},
        {"SPIN101", 0, "Cure Light Wounds"},
        {"SPPR101", 24, "Bless"},
        {"SPWI108", 75, "Protection from Petrification"},
        {"SPWI505", 129, "Shadow Door"},
        {"spwi112", kSpellCatalogRows, "Unknown"},
        {"SPWI11", kSpellCatalogRows, "Unknown"},
        {"SPWI1120", kSpellCatalogRows, "Unknown"},
        {"SPWI109", kSpellCatalogRows, "Unknown"},
        {"", kSpellCatalogRows, "Unknown"}, // does not match the terminating row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        const int row = findSpell(c.resource);
        EXPECT_EQ(row, c.row);
        EXPECT_STREQ(spellRow(row).name, c.name);
    }
    EXPECT_EQ(spellRow(78).type, kSpellWizard);
}

TEST(SpellCatalog, RowAccessOutsideTheTableGivesTheTerminatingRow) {
    for (int index : {-1, kSpellCatalogRows, kSpellCatalogRows + 1}) {
        EXPECT_EQ(&spellRow(index), &SpellCatalog[kSpellCatalogRows]) << index;
    }
}

TEST(SpellCatalog, SpellLevelOf) {
    struct Case {
        const char* resource;
        int level;
    };
    const Case cases[] = {
        {"SPPR302", 2}, {"SPWI108", 1}, {"SPWI107", 0}, {"SPWI110", 0}, {"SPIN124", 0},
        {"SPWI505", 4}, {"spwi108", 0}, {"SPWI1", 0},   {"SPWI", -1},   {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpellLevelOf(c.resource), c.level) << c.resource;
}

TEST(SpellCatalog, RowsPerTypeAndLevel) {
    struct Case {
        int type;
        int levelField;
        size_t rows;
    };
    const Case cases[] = {
        {kSpellInnate, 0, 24}, {kSpellInnate, 1, 0}, {kSpellPriest, 0, 10}, {kSpellPriest, 1, 14},
        {kSpellPriest, 2, 12}, {kSpellPriest, 3, 4}, {kSpellPriest, 4, 4},  {kSpellPriest, 5, 0},
        {kSpellPriest, 6, 0},  {kSpellPriest, 8, 0}, {kSpellWizard, 0, 17}, {kSpellWizard, 1, 19},
        {kSpellWizard, 2, 16}, {kSpellWizard, 3, 5}, {kSpellWizard, 4, 5},  {kSpellWizard, 5, 0},
        {kSpellWizard, 6, 0},  {kSpellWizard, 8, 0}, {kSpellWizard, -1, 0}, {kSpellEnd, -49, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spellRowsOf(c.type, c.levelField).size(), c.rows)
            << c.type << " level " << c.levelField + 1;
    }
}

TEST(SpellCatalog, WizardLevelTwoIsTheSpwi2RowsPlusSpwi108) {
    std::vector<int> expected;
    for (int i = 0; i < kSpellCatalogRows; ++i) {
        const std::string_view r = spellResource(SpellCatalog[i]);
        if (r.starts_with("SPWI2") || r == "SPWI108") expected.push_back(i);
    }
    ASSERT_EQ(expected.size(), 19u);
    EXPECT_EQ(spellRowsOf(kSpellWizard, 1), expected);

    for (int i : spellRowsOf(kSpellWizard, 0)) {
        EXPECT_TRUE(spellResource(SpellCatalog[i]).starts_with("SPWI1"));
        EXPECT_NE(spellResource(SpellCatalog[i]), "SPWI108");
    }
}

// ---------------------------------------------------------------------------------------------
// Areas

TEST(AreaCatalog, StructureOfTheTable) {
    int areas = 0;
    int locations = 0;
    for (int r = 0; AreaCatalog[r].resourceName != nullptr; ++r)
        (AreaCatalog[r].isArea ? areas : locations)++;
    EXPECT_EQ(areas, 50);
    EXPECT_EQ(locations, 65);
    EXPECT_EQ(AreaCatalog[kAreaCatalogRows].resourceName, nullptr);
    EXPECT_EQ(AreaCatalog[0].isArea, 1);
    EXPECT_EQ(areaRows().size(), 50u);
    EXPECT_EQ(areaRows().back(), 114);
}

TEST(AreaCatalog, EveryRowIsWellFormed) {
    for (int r = 0; r < kAreaCatalogRows; ++r) {
        const AreaCatalogEntry& e = AreaCatalog[r];
        SCOPED_TRACE(r);
        const std::string name = e.resourceName;
        EXPECT_EQ(name.size(), 6u);
        EXPECT_EQ(name.substr(0, 2), "AR");
        for (char c : name.substr(2))
            EXPECT_TRUE(std::isdigit(c));
        ASSERT_NE(e.displayName, nullptr);
        EXPECT_GT(std::strlen(e.displayName), 0u);
        if (e.isArea) {
            EXPECT_EQ(e.x, 0);
            EXPECT_EQ(e.y, 0);
        } else {
            EXPECT_TRUE(e.x >= 0 && e.x <= 4986) << e.x;
            EXPECT_TRUE(e.y >= 0 && e.y <= 3764) << e.y;
        }
    }
}

TEST(AreaCatalog, LocationRowsOfAnArea) {
    struct Case {
        int areaRow;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {0, {}},
        {1, {}},
        {2, {}},
        {3, {}},
        {4, {}},
        {5, {}},
        {6, {7}},
        {13, {14, 15, 16}},
        {22, {23, 24, 25, 26, 27}},
        {58, {59, 60, 61, 62, 63, 64}},
        {106, {107, 108, 109, 110, 111, 112, 113}},
        {114, {}},
        {7, {}},
        {-1, {}},
        {kAreaCatalogRows, {}}, // not area rows
    };
    for (const Case& c : cases)
        EXPECT_EQ(locationRowsOf(c.areaRow), c.rows) << c.areaRow;

    const char* const mineMaps[] = {"AR1807", "AR1801", "AR1804", "AR1802", "AR1803"};
    const std::vector<int> mine = locationRowsOf(22);
    ASSERT_EQ(mine.size(), 5u);
    for (size_t i = 0; i < mine.size(); ++i)
        EXPECT_STREQ(AreaCatalog[mine[i]].resourceName, mineMaps[i]);
}

TEST(AreaCatalog, EveryResourceNameBelongsToOneGroup) {
    std::map<std::string, int> owner;
    for (int area : areaRows()) {
        std::vector<int> group = locationRowsOf(area);
        group.insert(group.begin(), area);
        for (int r : group) {
            auto [it, fresh] = owner.emplace(AreaCatalog[r].resourceName, area);
            EXPECT_TRUE(fresh || it->second == area) << AreaCatalog[r].resourceName;
        }
    }
    for (const auto& [name, area] : owner)
        EXPECT_EQ(areaRowOf(name), area) << name;
}

TEST(AreaCatalog, AreaRowOf) {
    struct Case {
        const char* name;
        std::optional<int> row;
    };
    const Case cases[] = {
        {"AR1803", 22},
        {"AR1800", 22},
        {"AR0100", 0},
        {"AR4002", 77},
        {"AR5405", 106},
        {"AR5500", 114},
        {"AR2304", 35},
        {"ar1803", std::nullopt},
        {"AR1805", std::nullopt},
        {"AR1803 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(areaRowOf(c.name), c.row) << '"' << c.name << '"';
}

TEST(AreaCatalog, DisplayNames) {
    struct Case {
        int row;
        const char* name;
    };
    const Case cases[] = {
        {13, "The Farm"},           {16, "The Farm"},         {0, "AR0100"},
        {7, "AR0800 (3156, 1105)"}, {23, "Mine Entrance"},    {30, "Leader's Tent"},
        {76, "Dungeon Entrance"},   {79, "Dungeon Entrance"}, {88, "Dungeon Entrance"},
        {113, "AR5405 (199, 556)"}, {114, "AR5500"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(AreaCatalog[c.row].displayName, c.name) << c.row;
}

// ---------------------------------------------------------------------------------------------
// Vocabularies

TEST(Vocabularies, SizesInTableOrder) {
    struct Case {
        Vocabulary v;
        size_t rows;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {SexVocabulary, 3, "Male", "Other"},
        {RaceVocabulary, 6, "Human", "Gnome"},
        {ClassVocabulary, 18, "Mage", "Cleric/Ranger"},
        {AlignmentVocabulary, 9, "Lawful Good", "Chaotic Evil"},
        {MageSpecialtyVocabulary, 9, "Abjurer", "No Specialty"},
        {RacialEnemyVocabulary, 10, "Carrion Crawler", "Spider"},
        {AttacksVocabulary, 10, "1", "4+1/2"},
        {AppearanceGenderVocabulary, 2, "Male", "Female"},
        {AppearanceRaceVocabulary, 6, "Human", "Gnome"},
        {AppearanceClassVocabulary, 5, "Cleric", nullptr}, // the last is a character's own name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_EQ(c.v.size(), c.rows);
        EXPECT_STREQ(c.v.front().text, c.first);
        if (c.last) {
            EXPECT_STREQ(c.v.back().text, c.last);
        }
    }
    EXPECT_EQ(AppearanceClassVocabulary.back().code, 0x64);
    EXPECT_GT(std::strlen(AppearanceClassVocabulary.back().text), 0u);
}

// A list offers each code once, so the entry a stored code shows is the one
// meant; only the appearance's bodies are shared (elves and half-elves).
TEST(Vocabularies, EachCodeOnce) {
    const std::pair<const char*, Vocabulary> lists[] = {
        {"sex", SexVocabulary},
        {"race", RaceVocabulary},
        {"class", ClassVocabulary},
        {"alignment", AlignmentVocabulary},
        {"mage specialty", MageSpecialtyVocabulary},
        {"racial enemy", RacialEnemyVocabulary},
        {"attacks", AttacksVocabulary},
        {"appearance gender", AppearanceGenderVocabulary},
        {"appearance class", AppearanceClassVocabulary},
    };
    for (const auto& [name, v] : lists) {
        std::set<uint16_t> codes;
        for (const VocabularyEntry& e : v)
            EXPECT_TRUE(codes.insert(e.code).second) << name << ": " << e.text;
    }
}

struct CodeCase {
    const char* vocabulary;
    Vocabulary v;
    uint16_t code;
    const char* text; // null: no row carries the code
};

class VocabularyCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(VocabularyCodeTest, TextOfTheLastRowCarryingTheCode) {
    const CodeCase& c = GetParam();
    SCOPED_TRACE(c.vocabulary);
    EXPECT_EQ(vocabularyHas(c.v, c.code), c.text != nullptr);
    if (c.text) {
        EXPECT_STREQ(vocabularyText(c.v, c.code), c.text);
    } else {
        EXPECT_EQ(vocabularyText(c.v, c.code), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, VocabularyCodeTest,
    ::testing::Values(CodeCase{"sex", SexVocabulary, 3, "Other"}, CodeCase{"sex", SexVocabulary, 0, nullptr},
                      CodeCase{"appearance gender", AppearanceGenderVocabulary, 3, nullptr},
                      CodeCase{"appearance gender", AppearanceGenderVocabulary, 0x10, "Female"},
                      CodeCase{"appearance race", AppearanceRaceVocabulary, 1, "Half-Elf"},
                      CodeCase{"appearance race", AppearanceRaceVocabulary, 2, "Gnome"},
                      CodeCase{"appearance race", AppearanceRaceVocabulary, 0, "Human"},
                      CodeCase{"appearance race", AppearanceRaceVocabulary, 4, nullptr},
                      CodeCase{"race", RaceVocabulary, 2, "Elf"},
                      CodeCase{"race", RaceVocabulary, 6, "Gnome"},
                      CodeCase{"class", ClassVocabulary, kClassMage, "Mage"},
                      CodeCase{"class", ClassVocabulary, kClassRanger, "Ranger"},
                      CodeCase{"class", ClassVocabulary, 19, nullptr},
                      CodeCase{"alignment", AlignmentVocabulary, 0x22, "True Neutral"},
                      CodeCase{"alignment", AlignmentVocabulary, 0x31, "Chaotic Good"},
                      CodeCase{"alignment", AlignmentVocabulary, 0x44, nullptr},
                      CodeCase{"racial enemy", RacialEnemyVocabulary, 104, "Carrion Crawler"},
                      CodeCase{"racial enemy", RacialEnemyVocabulary, 105, nullptr},
                      CodeCase{"racial enemy", RacialEnemyVocabulary, 106, nullptr},
                      CodeCase{"racial enemy", RacialEnemyVocabulary, 114, nullptr},
                      CodeCase{"racial enemy", RacialEnemyVocabulary, 255, nullptr},
                      CodeCase{"specialty", MageSpecialtyVocabulary, kNoSpecialty, "No Specialty"},
                      CodeCase{"specialty", MageSpecialtyVocabulary, 0x0040, "Abjurer"},
                      CodeCase{"specialty", MageSpecialtyVocabulary, 0x0840, nullptr}, // two bits
                      CodeCase{"specialty", MageSpecialtyVocabulary, 0x0020, nullptr},
                      CodeCase{"specialty", MageSpecialtyVocabulary, 0x8000, nullptr},
                      CodeCase{"specialty", MageSpecialtyVocabulary, 0x0000, nullptr},
                      CodeCase{"attacks", AttacksVocabulary, 6, "1/2"},
                      CodeCase{"attacks", AttacksVocabulary, 10, "4+1/2"},
                      CodeCase{"attacks", AttacksVocabulary, 0, nullptr},
                      CodeCase{"appearance class", AppearanceClassVocabulary, 0x62, "Mage"},
                      CodeCase{"appearance class", AppearanceClassVocabulary, 0x65, nullptr}));

} // namespace
} // namespace wh
