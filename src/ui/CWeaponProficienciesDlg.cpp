// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CWeaponProficienciesDlg.h"

#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/TextFit.h"

#include <QLineEdit>
#include <QPushButton>

namespace wh {

CWeaponProficienciesDlg::CWeaponProficienciesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Weapon Proficiencies"));
    const DialogUnits du(this);
    fields_ = addWeaponFields(this, du, 7, 7, fields::proficiency);
    ok_ = addOkCancel(this, du, 29, 93, 82);
    setFixedSize(du.x(172), du.y(103));
    connect(ok_, &QPushButton::clicked, this, &CWeaponProficienciesDlg::onOK);
    fitTexts(this);
}

void CWeaponProficienciesDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    showWeaponFields(fields_, proficiency);
}

int CWeaponProficienciesDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CWeaponProficienciesDlg::onOK() {
    if (readWeaponFields(fields_, fields::proficiency, proficiency)) accept();
}

bool editWeaponProficiencies(QWidget* parent, CharacterEditState& state) {
    CWeaponProficienciesDlg dlg(parent);
    for (size_t i = 0; i < dlg.proficiency.size(); ++i)
        dlg.proficiency[i] = uint32_t(state.proficiency[i]);
    if (dlg.exec() != QDialog::Accepted) return false;
    for (size_t i = 0; i < dlg.proficiency.size(); ++i)
        state.proficiency[i] = int(dlg.proficiency[i]);
    return true;
}

} // namespace wh
