// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CProficienciesDlg.h"

#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/TextFit.h"

#include <QPushButton>

namespace wh {

namespace {

constexpr FieldRow kFields[] = {
    {QT_TRANSLATE_NOOP("wh::CProficienciesDlg", "Base &THAC0"), &fields::thac0},
    {QT_TRANSLATE_NOOP("wh::CProficienciesDlg", "Base A&C"), &fields::armorClass},
    {QT_TRANSLATE_NOOP("wh::CProficienciesDlg", "&Magic Resist"), &fields::magicResistance},
    {QT_TRANSLATE_NOOP("wh::CProficienciesDlg", "&Attacks"), &fields::attacks, TypedChoice},
    {QT_TRANSLATE_NOOP("wh::CProficienciesDlg", "&Racial Enemy"), &fields::racialEnemy, ClassGated},
};

} // namespace

std::span<const FieldRow> CProficienciesDlg::fieldTable() {
    return kFields;
}

int CProficienciesDlg::classId() const {
    return int(valueFromState(fields::classId, values));
}

CProficienciesDlg::CProficienciesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Proficiencies"));
    const DialogUnits du(this);
    boxes_ = addFieldRows(this, du, {.labelWidth = 54, .boxX = 64, .listWidth = 96}, fieldTable());
    ok_ = addOkCancel(this, du, 22, 90, 101);
    setFixedSize(du.x(167), du.y(122));
    connect(ok_, &QPushButton::clicked, this, &CProficienciesDlg::onOK);
    fitTexts(this);
}

void CProficienciesDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    showFieldRows(fieldTable(), values, boxes_, classId());
}

int CProficienciesDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CProficienciesDlg::onOK() {
    if (readFieldRows(FieldEditor::Proficiencies, fieldTable(), boxes_, values, classId())) accept();
}

bool editProficiencies(QWidget* parent, CharacterEditState& state) {
    CProficienciesDlg dlg(parent);
    dlg.values = fieldValues(CProficienciesDlg::fieldTable(), state);
    if (dlg.exec() != QDialog::Accepted) return false;
    storeFieldRows(CProficienciesDlg::fieldTable(), dlg.values, state);
    return true;
}

} // namespace wh
