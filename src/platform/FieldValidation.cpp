#include "platform/FieldValidation.h"

#include "model/Messages.h"

#include <QLineEdit>

namespace wh {

QString fieldText::between(qint64 lo, qint64 hi) {
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(lo).arg(hi);
}

QString fieldText::noMoreThan(int maxChars) {
    return QStringLiteral("Please enter no more than %1 characters.").arg(maxChars);
}

namespace {

std::optional<qint64> parseField(const QString& text, bool allowMinus) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        if (negative && !allowMinus) return std::nullopt;
        ++i;
    }
    if (i >= t.size()) return std::nullopt;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        v = v * 10 + (t[i].unicode() - '0');
        if (v > 0xFFFFFFFFLL) return std::nullopt;
    }
    if (negative) v = -v;
    if (allowMinus && (v < INT32_MIN || v > INT32_MAX)) return std::nullopt;
    return v;
}

bool refuse(QLineEdit* field, const QString& text, Messages& messages) {
    messages.warn(text.toStdString());
    focusField(field);
    return false;
}

} // namespace

std::optional<qint64> parseSignedField(const QString& text) { return parseField(text, true); }
std::optional<qint64> parseUnsignedField(const QString& text) { return parseField(text, false); }

void focusField(QWidget* field) {
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

bool readIntField(QLineEdit* field, int lo, int hi, int& out, Messages& messages) {
    auto v = parseSignedField(field->text());
    if (!v) return refuse(field, fieldText::integer(), messages);
    if (*v < lo || *v > hi) return refuse(field, fieldText::between(lo, hi), messages);
    out = int(*v);
    return true;
}

bool readIntField(QLineEdit* field, int& out, Messages& messages) {
    auto v = parseSignedField(field->text());
    if (!v) return refuse(field, fieldText::integer(), messages);
    out = int(*v);
    return true;
}

bool readUnsignedField(QLineEdit* field, qint64 lo, qint64 hi, qint64& out, Messages& messages) {
    auto v = parseUnsignedField(field->text());
    if (!v) return refuse(field, fieldText::positiveInteger(), messages);
    if (*v < lo || *v > hi) return refuse(field, fieldText::between(lo, hi), messages);
    out = *v;
    return true;
}

bool readTextField(QLineEdit* field, int maxChars, QString& out, Messages& messages) {
    const QString t = field->text();
    if (t.size() > maxChars) return refuse(field, fieldText::noMoreThan(maxChars), messages);
    out = t;
    return true;
}

} // namespace wh
