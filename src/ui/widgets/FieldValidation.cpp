// SPDX-License-Identifier: GPL-3.0-or-later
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

bool readField(QLineEdit* field, const FieldRule& rule, qint64& out, Messages& messages) {
    int64_t v = 0;
    if (auto refusal = rule.read(field->text().toStdString(), v)) return refuse(field, *refusal, messages);
    out = v;
    return true;
}

bool readField(QLineEdit* field, const FieldRule& rule, int& out, Messages& messages) {
    qint64 v = 0;
    if (!readField(field, rule, v, messages)) return false;
    out = int(v);
    return true;
}

bool readFields(FieldEditor editor, std::span<const RuleBox> boxes, std::span<qint64> values,
                Messages& messages) {
    for (const FieldRule* rule : fieldRulesOf(editor)) {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].rule == rule && !readField(boxes[i].field, *rule, values[i], messages)) return false;
    }
    return true;
}

bool readIntField(QLineEdit* field, int& out, Messages& messages) {
    auto v = parseSignedField(field->text().toStdString());
    if (!v) return refuse(field, fieldText::integer(), messages);
    out = int(*v);
    return true;
}

bool readTextField(QLineEdit* field, const FieldRule& rule, QString& out, Messages& messages) {
    const QString t = field->text();
    if (t.size() > rule.hi) return refuse(field, fieldText::noMoreThan(int(rule.hi)), messages);
    out = t;
    return true;
}

} // namespace wh
