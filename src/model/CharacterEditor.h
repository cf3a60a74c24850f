// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/SpellCatalog.h" // SpellLevelOf
#include "format/CharacterRecord.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditState.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

// What the form view provides to the decode and the rebuild. The command line
// and the tests plug in a form that keeps no controls.
class CharacterForm {
public:
    virtual ~CharacterForm() = default;
    // Show the scalar members in the controls.
    virtual void writeForm(const CharacterEditState& state) = 0;
    // Read the controls back into the scalar members; false (after telling the
    // user) when a field holds a value the form refuses.
    virtual bool readForm(CharacterEditState& state) = 0;
    // Rebuild the inventory list rows from the (cleared) slots.
    virtual void fillPositionRows(const CharacterEditState& state) = 0;
    virtual void refreshPositionRow(const CharacterEditState& state, int slot) = 0;
    // The decode failed: show nothing editable until a file is opened again.
    virtual void resetView() = 0;
    // Whether the controls still show state's scalar members: false once a
    // value was typed that differs.
    virtual bool showsState(const CharacterEditState&) { return true; }
};

// A form without controls: the state is the truth.
class NullForm : public CharacterForm {
public:
    void writeForm(const CharacterEditState&) override {}
    bool readForm(CharacterEditState&) override { return true; }
    void fillPositionRows(const CharacterEditState&) override {}
    void refreshPositionRow(const CharacterEditState&, int) override {}
    void resetView() override {}
};

enum class RebuildResult {
    Done,
    Skipped,      // no such character or buffer
    FormRefused,  // readForm failed: nothing rebuilt, nothing written
    SourceBroken, // the old record is not laid out without gaps; unchanged
    NoMemory,
};

// Fills one known-spell slot from a resource name; false for an unknown type.
bool AddKnownSpell(std::string_view resource, KnownSpellSlot& slot);

// Why the editor cannot hold record (a table outside it, more spells or
// spell levels than the state has room for), as a clause for the caller's
// sentence ("its item table lies outside the record."); empty when it can.
std::string recordRefusal(Bytes record);

// The message the decode of a record it can hold fails with, for its
// spells; nothing when it decodes. An import asks before taking a record.
struct DecodeFailure {
    std::string text, title;
};
std::optional<DecodeFailure> spellFailure(Bytes record);

int KnownSpellCount(const CharacterEditState& s);
int MemorizedSpellCount(const CharacterEditState& s);
int ItemCount(const CharacterEditState& s);

// Decodes records of the document into the state and rebuilds them from it.
class CharacterEditor {
public:
    CharacterEditor(CWHEditDoc& doc, CharacterForm& form) : doc_(doc), form_(&form) {}

    void setForm(CharacterForm& form) { form_ = &form; }
    CharacterForm& form() const { return *form_; }

    // False when nothing was decoded. A record the editor cannot hold (tables
    // outside it, more spells or spell levels than the state has room for)
    // is refused with a message before anything changes: the state is left
    // as it was, the form is not reset, and the record is never rebuilt, so
    // the other characters stay editable. The spell failures of the decode
    // itself reset the form.
    bool DecodeCharacter(int index);
    // Skipped unless the state holds character index of the open file.
    RebuildResult RebuildCharacter(int index);

    // The character the state was decoded from, or -1.
    int decodedIndex() const { return doc_.contentsVersion() == version_ ? decoded_ : -1; }

    // Whether anything differs from the file as opened or last saved: a value
    // typed into the form, the state changed by a dialog or an inventory
    // edit, a member committed with such a change, or a noted edit.
    bool hasChanges();
    // An edit made straight into the document (a rename).
    void noteEdit();
    // The document was saved: what it holds now is the new starting point.
    void markSaved();

    CharacterEditState state;

private:
    bool validIndex(int index);
    void decodeScalars(int index, const CharacterRecordView& r, CharacterEditState& s);
    void decodeItems(const CharacterRecordView& r, CharacterEditState& s);
    void decodeMemorizationRows(const CharacterRecordView& r, CharacterEditState& s);

    CWHEditDoc& doc_;
    CharacterForm* form_;
    int decoded_ = -1;
    uint64_t version_ = 0;

    // A new file was opened or the document emptied: nothing is changed.
    void followDocument();
    // Per party member, the state as it was when the file was opened or
    // saved, taken at its first decode since.
    std::vector<CharacterEditState> baseline_ = std::vector<CharacterEditState>(kMaxPartyEntries);
    std::array<bool, kMaxPartyEntries> hasBaseline_{};
    std::array<bool, kMaxPartyEntries> changed_{};
    bool edited_ = false;
    uint64_t trackedVersion_ = 0;
};

} // namespace wh
