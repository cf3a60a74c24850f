#pragma once

#include "model/FieldRules.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace wh {

class Messages;

// Read-back helpers: on failure show the message (warning icon, application
// title), put the focus into the field, select its text and return false.
bool readIntField(QLineEdit* field, int lo, int hi, int& out, Messages& messages);
bool readIntField(QLineEdit* field, int& out, Messages& messages); // no range
bool readUnsignedField(QLineEdit* field, qint64 lo, qint64 hi, qint64& out, Messages& messages);
bool readTextField(QLineEdit* field, int maxChars, QString& out, Messages& messages);

// Focuses and selects a field after a refusal.
void focusField(QWidget* field);

} // namespace wh
