// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CSavingThrowsDlg.h"

#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/TextFit.h"

#include <QPushButton>

namespace wh {

namespace {

constexpr FieldRow kFields[] = {
    {QT_TRANSLATE_NOOP("wh::CSavingThrowsDlg", "Paralyze/Poison/&Death"), &fields::saveDeath},
    {QT_TRANSLATE_NOOP("wh::CSavingThrowsDlg", "&Rod/Staff/Wand"), &fields::saveWands},
    {QT_TRANSLATE_NOOP("wh::CSavingThrowsDlg", "&Petrify/Polymorph"), &fields::savePolymorph},
    {QT_TRANSLATE_NOOP("wh::CSavingThrowsDlg", "&Breath Weapon"), &fields::saveBreath},
    {QT_TRANSLATE_NOOP("wh::CSavingThrowsDlg", "&Spells"), &fields::saveSpells},
};

} // namespace

std::span<const FieldRow> CSavingThrowsDlg::fieldTable() {
    return kFields;
}

CSavingThrowsDlg::CSavingThrowsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Saving Throws"));
    const DialogUnits du(this);
    boxes_ = addFieldRows(this, du, {.labelWidth = 88, .boxX = 98}, fieldTable());
    ok_ = addOkCancel(this, du, 17, 83, 100);
    setFixedSize(du.x(150), du.y(121));
    connect(ok_, &QPushButton::clicked, this, &CSavingThrowsDlg::onOK);
    fitTexts(this);
}

void CSavingThrowsDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    showFieldRows(fieldTable(), values, boxes_);
}

int CSavingThrowsDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CSavingThrowsDlg::onOK() {
    if (readFieldRows(FieldEditor::SavingThrows, fieldTable(), boxes_, values)) accept();
}

bool editSavingThrows(QWidget* parent, CharacterEditState& state) {
    CSavingThrowsDlg dlg(parent);
    dlg.values = fieldValues(CSavingThrowsDlg::fieldTable(), state);
    if (dlg.exec() != QDialog::Accepted) return false;
    storeFieldRows(CSavingThrowsDlg::fieldTable(), dlg.values, state);
    return true;
}

} // namespace wh
