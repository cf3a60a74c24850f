#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;
class QWidget;

namespace wh {

class Messages;

// The standard texts of field validation, shared by every dialog.
namespace fieldText {
inline const char* integer() { return "Please enter an integer."; }
inline const char* positiveInteger() { return "Please enter a positive integer."; }
QString between(qint64 lo, qint64 hi);     // "Please enter an integer between %1 and %2."
QString noMoreThan(int maxChars);          // "Please enter no more than %1 characters."
} // namespace fieldText

// Parsing as the classic field exchange does: leading blanks, an optional
// sign, digits, trailing blanks; nothing else. Values outside 32 bits fail.
std::optional<qint64> parseSignedField(const QString& text);
// Unsigned: no minus sign; up to 0xFFFFFFFF.
std::optional<qint64> parseUnsignedField(const QString& text);

// Read-back helpers: on failure show the message (warning icon, application
// title), put the focus into the field, select its text and return false.
bool readIntField(QLineEdit* field, int lo, int hi, int& out, Messages& messages);
bool readIntField(QLineEdit* field, int& out, Messages& messages); // no range
bool readUnsignedField(QLineEdit* field, qint64 lo, qint64 hi, qint64& out, Messages& messages);
bool readTextField(QLineEdit* field, int maxChars, QString& out, Messages& messages);

// Focuses and selects a field after a refusal.
void focusField(QWidget* field);

} // namespace wh
