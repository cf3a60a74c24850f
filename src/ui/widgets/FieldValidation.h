// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FieldRules.h"

#include <QString>

#include <span>

class QLineEdit;
class QWidget;

namespace wh {

class Messages;

// Read-back helpers over the field rules: on failure show the rule's
// refusal (warning icon, application title), put the focus into the field,
// select its text and return false.
bool readField(QLineEdit* field, const FieldRule& rule, qint64& out, Messages& messages);
bool readField(QLineEdit* field, const FieldRule& rule, int& out, Messages& messages);
bool readTextField(QLineEdit* field, const FieldRule& rule, QString& out, Messages& messages);
// A box and the rule it is read by.
struct RuleBox {
    const FieldRule* rule;
    QLineEdit* field;
};
// Reads the boxes of one editor in the checking order of its rules, value i
// for box i; false at the first refusal. Rules without a box are skipped.
bool readFields(FieldEditor editor, std::span<const RuleBox> boxes, std::span<qint64> values,
                Messages& messages);
// Any 32-bit integer.
bool readIntField(QLineEdit* field, int& out, Messages& messages);

// Focuses and selects a field after a refusal.
void focusField(QWidget* field);

} // namespace wh
