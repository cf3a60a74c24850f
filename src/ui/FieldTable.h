// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fields of the small editing dialogs as one table each: the label with
// its mnemonic and the rule the box is read by. A dialog edits a copy of the
// edit state: it builds its boxes from its table and fills and reads them
// through each rule's state member, so a field is a rule, a state member and
// a row of a table.

#include "model/CharacterEditState.h"
#include "model/FieldRules.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace wh {

class DialogUnits;

enum FieldFlag : unsigned {
    TypedChoice = 1, // a list that also takes typing; only an item's text counts
    ClassGated = 2,  // closed to the dialog's class: shown empty and disabled, its member kept
};

// A Code rule gets a drop-down list of its vocabulary, any other rule a
// number field with a spin button over its range.
struct FieldRow {
    const char* label;
    const FieldRule* rule;
    unsigned flags = 0;
};

// Where the rows of a table go, in dialog units: row i at top + i * step,
// the label left of the box.
struct RowLayout {
    int labelWidth;
    int boxX;
    int listWidth = 0;
    int labelX = 7;
    int numberWidth = 40;
    int top = 7;
    int step = 18;
};

// The boxes of a table, each with its rule.
class FieldBoxes {
public:
    void add(const FieldRule& rule, QWidget* box) { boxes_.emplace_back(&rule, box); }
    QWidget* box(const FieldRule& rule) const;
    QLineEdit* number(const FieldRule& rule) const;
    QComboBox* list(const FieldRule& rule) const;

private:
    std::vector<std::pair<const FieldRule*, QWidget*>> boxes_;
};

// The state member a rule edits, narrowed as the dialog holds it: the stored
// width, sign-extended for a Signed rule; and back, cut to the stored width.
int64_t valueFromState(const FieldRule& rule, const CharacterEditState& state);
void valueToState(const FieldRule& rule, int64_t value, CharacterEditState& state);

// The copy a dialog edits: state, with each row's member as its box shows it
// (valueFromState); and OK's result back into state, cut to the stored widths.
CharacterEditState fieldValues(std::span<const FieldRow> rows, const CharacterEditState& state);
void storeFieldRows(std::span<const FieldRow> rows, const CharacterEditState& values,
                    CharacterEditState& state);
// A row's member in that copy.
int64_t rowValue(const FieldRow& row, const CharacterEditState& values);
void setRowValue(const FieldRow& row, int64_t value, CharacterEditState& values);

bool closedToClass(const FieldRow& row, int classId);

// Creates the rows' boxes, each after the one before, so Tab follows the table.
FieldBoxes addFieldRows(QWidget* dialog, const DialogUnits& du, const RowLayout& layout,
                        std::span<const FieldRow> rows);
// Fills every box from its member; classId decides the ClassGated rows.
void showFieldRows(std::span<const FieldRow> rows, const CharacterEditState& values, const FieldBoxes& boxes,
                   int classId = 0);
// OK's reading: the lists first, refused silently while one has no choice;
// then the number fields in the editor's checking order, the first refusal
// told and focused. Only when all pass are the members set.
bool readFieldRows(FieldEditor editor, std::span<const FieldRow> rows, const FieldBoxes& boxes,
                   CharacterEditState& values, int classId = 0);

} // namespace wh
