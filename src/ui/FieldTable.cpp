// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FieldTable.h"

#include "model/StateMembers.h"
#include "ui/DialogControls.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"

#include <QComboBox>
#include <QLineEdit>

#include <cassert>

namespace wh {

QWidget* FieldBoxes::box(const FieldRule& rule) const {
    for (const auto& [r, box] : boxes_)
        if (r == &rule) return box;
    return nullptr;
}

QLineEdit* FieldBoxes::number(const FieldRule& rule) const {
    return qobject_cast<QLineEdit*>(box(rule));
}

QComboBox* FieldBoxes::list(const FieldRule& rule) const {
    return qobject_cast<QComboBox*>(box(rule));
}

namespace {

bool isListRule(const FieldRule& rule) {
    return rule.check == FieldCheck::Code;
}

const StateMember& memberOf(const FieldRule& rule) {
    const StateMember* m = stateMember(rule);
    assert(m && m->width > 0 && m->width < 4);
    return *m;
}

} // namespace

int64_t valueFromState(const FieldRule& rule, const CharacterEditState& state) {
    const StateMember& m = memberOf(rule);
    const int bits = 8 * m.width;
    int64_t v = m.get(state) & ((int64_t(1) << bits) - 1);
    if (rule.check == FieldCheck::Signed && v >= (int64_t(1) << (bits - 1))) v -= int64_t(1) << bits;
    return v;
}

void valueToState(const FieldRule& rule, int64_t value, CharacterEditState& state) {
    const StateMember& m = memberOf(rule);
    m.set(state, value & ((int64_t(1) << (8 * m.width)) - 1));
}

int64_t rowValue(const FieldRow& row, const CharacterEditState& values) {
    return memberOf(*row.rule).get(values);
}

void setRowValue(const FieldRow& row, int64_t value, CharacterEditState& values) {
    memberOf(*row.rule).set(values, value);
}

CharacterEditState fieldValues(std::span<const FieldRow> rows, const CharacterEditState& state) {
    CharacterEditState values = state;
    for (const FieldRow& row : rows)
        setRowValue(row, valueFromState(*row.rule, state), values);
    return values;
}

void storeFieldRows(std::span<const FieldRow> rows, const CharacterEditState& values,
                    CharacterEditState& state) {
    for (const FieldRow& row : rows)
        valueToState(*row.rule, rowValue(row, values), state);
}

bool closedToClass(const FieldRow& row, int classId) {
    return (row.flags & ClassGated) && !openToClass(*row.rule, classId);
}

namespace {

QWidget* addFieldRow(QWidget* dialog, const DialogUnits& du, const RowLayout& layout, int index,
                     const char* label, const FieldRule& rule, unsigned flags) {
    const int y = layout.top + index * layout.step;
    if (isListRule(rule)) {
        auto* list = new QComboBox(dialog);
        limitDropDownRows(list);
        addLabel(dialog, du, label, list, layout.labelX, y + 3, layout.labelWidth);
        du.place(list, layout.boxX, y, layout.listWidth, 14);
        if (flags & TypedChoice) {
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
        }
        return list;
    }
    auto* field = new QLineEdit(dialog);
    addLabel(dialog, du, label, field, layout.labelX, y + 2, layout.labelWidth);
    du.place(field, layout.boxX, y, layout.numberWidth, 12);
    new SpinButton(field, int(rule.lo), int(rule.hi));
    return field;
}

void showFieldBox(QWidget* box, const FieldRule& rule, int64_t value, bool closed) {
    if (auto* list = qobject_cast<QComboBox*>(box)) {
        fillVocabularyList(list, *rule.vocabulary, unsigned(value));
        if (closed) {
            list->setCurrentIndex(-1);
            list->setEnabled(false);
        }
        return;
    }
    static_cast<QLineEdit*>(box)->setText(QString::number(value));
}

bool readFieldBoxes(FieldEditor editor, std::span<const FieldRule* const> rules,
                    std::span<QWidget* const> boxes, std::span<int64_t> values) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (auto* list = qobject_cast<QComboBox*>(boxes[i])) {
            const auto code = selectedCode(list);
            if (!code) return false;
            values[i] = *code;
        }
    }
    std::vector<RuleBox> numbers;
    std::vector<size_t> at;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (auto* field = qobject_cast<QLineEdit*>(boxes[i])) {
            numbers.push_back({rules[i], field});
            at.push_back(i);
        }
    }
    std::vector<qint64> read(numbers.size());
    if (!readFields(editor, numbers, read, appMessages())) return false;
    for (size_t n = 0; n < numbers.size(); ++n)
        values[at[n]] = read[n];
    return true;
}

} // namespace

FieldBoxes addFieldRows(QWidget* dialog, const DialogUnits& du, const RowLayout& layout,
                        std::span<const FieldRow> rows) {
    FieldBoxes boxes;
    for (size_t i = 0; i < rows.size(); ++i)
        boxes.add(*rows[i].rule,
                  addFieldRow(dialog, du, layout, int(i), rows[i].label, *rows[i].rule, rows[i].flags));
    return boxes;
}

void showFieldRows(std::span<const FieldRow> rows, const CharacterEditState& values, const FieldBoxes& boxes,
                   int classId) {
    for (const FieldRow& row : rows)
        showFieldBox(boxes.box(*row.rule), *row.rule, rowValue(row, values), closedToClass(row, classId));
}

bool readFieldRows(FieldEditor editor, std::span<const FieldRow> rows, const FieldBoxes& boxes,
                   CharacterEditState& values, int classId) {
    // A closed row has no box to read.
    std::vector<const FieldRule*> rules;
    std::vector<QWidget*> open;
    for (const FieldRow& row : rows) {
        rules.push_back(row.rule);
        open.push_back(closedToClass(row, classId) ? nullptr : boxes.box(*row.rule));
    }
    std::vector<int64_t> read(rows.size());
    if (!readFieldBoxes(editor, rules, open, read)) return false;
    for (size_t i = 0; i < rows.size(); ++i)
        if (open[i]) setRowValue(rows[i], read[i], values);
    return true;
}

} // namespace wh
