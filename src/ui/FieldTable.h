// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fields of the small editing dialogs as one table each: the label with
// its mnemonic, the rule the box is read by, and the dialog member that holds
// the value. A dialog builds its boxes from its table, fills and reads them
// through it, and its edit command copies the members to and from the edit
// state through each rule's state member, so a field is written once.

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

// A dialog member of any integer type, read and written as int64_t.
template <class Dlg> struct FieldMember {
    int64_t (*get)(const Dlg&);
    void (*set)(Dlg&, int64_t);
};

namespace detail {
template <class M> struct MemberOf;
template <class D, class T> struct MemberOf<T D::*> {
    using Owner = D;
    using Type = T;
};
} // namespace detail

template <auto M> constexpr auto member() {
    using D = typename detail::MemberOf<decltype(M)>::Owner;
    using T = typename detail::MemberOf<decltype(M)>::Type;
    return FieldMember<D>{[](const D& d) { return int64_t(d.*M); }, [](D& d, int64_t v) { d.*M = T(v); }};
}

// Element I of an array member.
template <auto M, size_t I> constexpr auto memberAt() {
    using D = typename detail::MemberOf<decltype(M)>::Owner;
    using T = typename detail::MemberOf<decltype(M)>::Type::value_type;
    return FieldMember<D>{[](const D& d) { return int64_t((d.*M)[I]); },
                          [](D& d, int64_t v) { (d.*M)[I] = T(v); }};
}

enum FieldFlag : unsigned {
    TypedChoice = 1, // a list that also takes typing; only an item's text counts
    ClassGated = 2,  // closed to the dialog's class: shown empty and disabled, its member kept
};

// A Code rule gets a drop-down list of its vocabulary, any other rule a
// number field with a spin button over its range.
template <class Dlg> struct FieldRow {
    const char* label;
    const FieldRule* rule;
    FieldMember<Dlg> member;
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

namespace detail {
QWidget* addFieldRow(QWidget* dialog, const DialogUnits& du, const RowLayout& layout, int index,
                     const char* label, const FieldRule& rule, unsigned flags);
void showFieldBox(QWidget* box, const FieldRule& rule, int64_t value, bool closed);
bool readFieldBoxes(FieldEditor editor, std::span<const FieldRule* const> rules,
                    std::span<QWidget* const> boxes, std::span<int64_t> values);
} // namespace detail

template <class Dlg> bool closedToClass(const FieldRow<Dlg>& row, int classId) {
    return (row.flags & ClassGated) && !openToClass(*row.rule, classId);
}

// Creates the rows' boxes, each after the one before, so Tab follows the table.
template <class Dlg>
FieldBoxes addFieldRows(Dlg* dialog, const DialogUnits& du, const RowLayout& layout,
                        std::span<const FieldRow<Dlg>> rows) {
    FieldBoxes boxes;
    for (size_t i = 0; i < rows.size(); ++i)
        boxes.add(*rows[i].rule, detail::addFieldRow(dialog, du, layout, int(i), rows[i].label, *rows[i].rule,
                                                     rows[i].flags));
    return boxes;
}

// Fills every box from its member; classId decides the ClassGated rows.
template <class Dlg>
void showFieldRows(const Dlg& dialog, std::span<const FieldRow<Dlg>> rows, const FieldBoxes& boxes,
                   int classId = 0) {
    for (const FieldRow<Dlg>& row : rows)
        detail::showFieldBox(boxes.box(*row.rule), *row.rule, row.member.get(dialog),
                             closedToClass(row, classId));
}

// OK's reading: the lists first, refused silently while one has no choice;
// then the number fields in the editor's checking order, the first refusal
// told and focused. Only when all pass are the members set.
template <class Dlg>
bool readFieldRows(Dlg& dialog, FieldEditor editor, std::span<const FieldRow<Dlg>> rows,
                   const FieldBoxes& boxes, int classId = 0) {
    // A closed row has no box to read.
    std::vector<const FieldRule*> rules;
    std::vector<QWidget*> open;
    for (const FieldRow<Dlg>& row : rows) {
        rules.push_back(row.rule);
        open.push_back(closedToClass(row, classId) ? nullptr : boxes.box(*row.rule));
    }
    std::vector<int64_t> values(rows.size());
    if (!detail::readFieldBoxes(editor, rules, open, values)) return false;
    for (size_t i = 0; i < rows.size(); ++i)
        if (open[i]) rows[i].member.set(dialog, values[i]);
    return true;
}

// The edit command's copies between the state and the dialog's members.
template <class Dlg>
void loadFieldRows(Dlg& dialog, std::span<const FieldRow<Dlg>> rows, const CharacterEditState& state) {
    for (const FieldRow<Dlg>& row : rows)
        row.member.set(dialog, valueFromState(*row.rule, state));
}
template <class Dlg>
void storeFieldRows(const Dlg& dialog, std::span<const FieldRow<Dlg>> rows, CharacterEditState& state) {
    for (const FieldRow<Dlg>& row : rows)
        valueToState(*row.rule, row.member.get(dialog), state);
}

} // namespace wh
