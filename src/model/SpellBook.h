// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/CoreText.h"
#include "model/CharacterEditState.h"

#include <array>
#include <string>
#include <vector>

namespace wh {

// The Magical Abilities dialog's data: a private copy of the known spells and
// the memorization rows, edited for one type and level at a time and handed
// back to the edit state only on OK. The dialog is a view over this class.
class SpellBook {
public:
    struct MagicType {
        const char* label;
        int type;
    };
    // The "Magic Type" entries in the order the dialog lists them.
    static constexpr std::array<MagicType, 3> kMagicTypes{
        {{QT_TRANSLATE_NOOP("wh::Vocabulary", "Innate"), 2},
         {QT_TRANSLATE_NOOP("wh::Vocabulary", "Wizard"), 1},
         {QT_TRANSLATE_NOOP("wh::Vocabulary", "Priest"), 0}}};

    struct LevelEntry {
        std::string text; // the row's level field + 1
        int row;          // index into rows()
    };
    struct AvailableSpell {
        std::string name;
        int catalogIndex;
    };
    struct KnownSpell {
        std::string name;
        std::string mem; // timesMemorized as text
        int slot;        // index into spells()
    };

    // Opens on "Innate" and its first level row.
    explicit SpellBook(const CharacterEditState& state);

    // The OK: the rows the state holds and every slot go back.
    void applyTo(CharacterEditState& state) const;

    // Selection. Selecting a type refills the level entries and selects the
    // first one, or none when the type has no row.
    void selectType(int type);
    int selectedType() const { return type_; }
    const std::vector<LevelEntry>& levelEntries() const { return levels_; }
    // -1 (or any index outside levelEntries()) selects no level.
    void selectLevelEntry(int entry);
    int selectedLevelEntry() const { return entry_; }
    // Row of the selected level entry, or -1.
    int selectedRow() const;

    // Selects the type and the first level entry under which the catalog
    // spell is offered; false (selection unchanged) when no row has its level.
    bool selectFor(int catalogIndex);

    // The lists for the selected type and level; empty when no level is selected.
    std::vector<AvailableSpell> availableSpells() const;
    std::vector<KnownSpell> knownSpells() const;

    // "Can Memorize": the selected row's count as a signed 16-bit number, 0
    // without a level. Setting it stores the value truncated to 16 bits in
    // both copies of the row; without a level it does nothing.
    int canMemorizeValue() const;
    void setCanMemorize(int value);
    // "Memorized": sum over the known spells listed.
    int memorizedTotal() const;

    // Adds an available spell at the first free slot, memorized 0. Returns the
    // slot, or -1 when the spell is not offered, already listed, or all slots
    // are used.
    int addSpell(int catalogIndex);
    // Only spells listed can be removed or counted; false otherwise.
    bool removeSpell(int slot);
    bool setTimesMemorized(int slot, int count);
    // Sets every listed spell's count.
    void memorizeAll(int count);

    const std::array<KnownSpellSlot, kKnownSpellSlots>& spells() const { return spells_; }
    const std::array<MemorizationInfo, kMemorizationRows>& rows() const { return rows_; }
    int rowCount() const { return rowCount_; }

private:
    bool listed(int slot) const;

    std::array<MemorizationInfo, kMemorizationRows> rows_{};
    int rowCount_ = 0;
    std::array<KnownSpellSlot, kKnownSpellSlots> spells_{};
    int type_ = -1;
    std::vector<LevelEntry> levels_;
    int entry_ = -1;
};

} // namespace wh
