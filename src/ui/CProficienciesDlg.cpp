// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CProficienciesDlg.h"

#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FormControls.h"

#include <QPushButton>

namespace wh {

namespace {

using D = CProficienciesDlg;

constexpr FieldRow<D> kFields[] = {
    {"Base &THAC0", &fields::thac0, member<&D::thac0>()},
    {"Base A&C", &fields::armorClass, member<&D::armorClass>()},
    {"&Magic Resist", &fields::magicResistance, member<&D::magicResistance>()},
    {"&Attacks", &fields::attacks, member<&D::attacks>(), TypedChoice},
    {"&Racial Enemy", &fields::racialEnemy, member<&D::racialEnemy>(), ClassGated},
};

} // namespace

std::span<const FieldRow<D>> CProficienciesDlg::fieldTable() {
    return kFields;
}

CProficienciesDlg::CProficienciesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Proficiencies"));
    const DialogUnits du(this);
    boxes_ = addFieldRows(this, du, {.labelWidth = 54, .boxX = 64, .listWidth = 96}, fieldTable());
    ok_ = addOkCancel(this, du, 22, 90, 101);
    setFixedSize(du.x(167), du.y(122));
    connect(ok_, &QPushButton::clicked, this, &CProficienciesDlg::onOK);
}

void CProficienciesDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    showFieldRows(*this, fieldTable(), boxes_, classId);
}

int CProficienciesDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CProficienciesDlg::onOK() {
    if (readFieldRows(*this, FieldEditor::Proficiencies, fieldTable(), boxes_, classId)) accept();
}

bool editProficiencies(QWidget* parent, CharacterEditState& state) {
    CProficienciesDlg dlg(parent);
    dlg.classId = uint8_t(state.classId);
    loadFieldRows(dlg, D::fieldTable(), state);
    if (dlg.exec() != QDialog::Accepted) return false;
    storeFieldRows(dlg, D::fieldTable(), state);
    return true;
}

} // namespace wh
