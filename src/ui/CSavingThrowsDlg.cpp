// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CSavingThrowsDlg.h"

#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FormControls.h"

#include <QPushButton>

namespace wh {

namespace {

using D = CSavingThrowsDlg;

constexpr FieldRow<D> kFields[] = {
    {"Paralyze/Poison/&Death", &fields::saveDeath, member<&D::saveDeath>()},
    {"&Rod/Staff/Wand", &fields::saveWands, member<&D::saveWands>()},
    {"&Petrify/Polymorph", &fields::savePolymorph, member<&D::savePolymorph>()},
    {"&Breath Weapon", &fields::saveBreath, member<&D::saveBreath>()},
    {"&Spells", &fields::saveSpells, member<&D::saveSpells>()},
};

} // namespace

std::span<const FieldRow<D>> CSavingThrowsDlg::fieldTable() {
    return kFields;
}

CSavingThrowsDlg::CSavingThrowsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Saving Throws"));
    const DialogUnits du(this);
    boxes_ = addFieldRows(this, du, {.labelWidth = 88, .boxX = 98}, fieldTable());
    ok_ = addOkCancel(this, du, 17, 83, 100);
    setFixedSize(du.x(150), du.y(121));
    connect(ok_, &QPushButton::clicked, this, &CSavingThrowsDlg::onOK);
}

void CSavingThrowsDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    showFieldRows(*this, fieldTable(), boxes_);
}

int CSavingThrowsDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CSavingThrowsDlg::onOK() {
    if (readFieldRows(*this, FieldEditor::SavingThrows, fieldTable(), boxes_)) accept();
}

bool editSavingThrows(QWidget* parent, CharacterEditState& state) {
    CSavingThrowsDlg dlg(parent);
    loadFieldRows(dlg, D::fieldTable(), state);
    if (dlg.exec() != QDialog::Accepted) return false;
    storeFieldRows(dlg, D::fieldTable(), state);
    return true;
}

} // namespace wh
