#include "ui/widgets/FieldValidation.h"

#include "model/Messages.h"

#include <QLineEdit>

namespace wh {

namespace {

bool refuse(QLineEdit* field, const std::string& text, Messages& messages) {
    messages.warn(text);
    focusField(field);
    return false;
}

} // namespace

void focusField(QWidget* field) {
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

bool readIntField(QLineEdit* field, int lo, int hi, int& out, Messages& messages) {
    auto v = parseSignedField(field->text().toStdString());
    if (!v) return refuse(field, fieldText::integer(), messages);
    if (*v < lo || *v > hi) return refuse(field, fieldText::between(lo, hi), messages);
    out = int(*v);
    return true;
}

bool readIntField(QLineEdit* field, int& out, Messages& messages) {
    auto v = parseSignedField(field->text().toStdString());
    if (!v) return refuse(field, fieldText::integer(), messages);
    out = int(*v);
    return true;
}

bool readUnsignedField(QLineEdit* field, qint64 lo, qint64 hi, qint64& out, Messages& messages) {
    auto v = parseUnsignedField(field->text().toStdString());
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
