// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CDualClassDlg.h"

#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace wh {

CDualClassDlg::CDualClassDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Dual Class First Level"));
    const DialogUnits du(this);
    level_ = new QLineEdit(this);
    addLabel(this, du, tr("&First Class Level"), level_, 7, 9, 64);
    du.place(level_, 74, 7, 30, 12);
    // A frame behind its fields, as a group box is drawn: the fields stay the dialog's own.
    auto* group = new QGroupBox(tr("First Class Weapon Proficiencies"), this);
    du.place(group, 7, 25, 172, 88);
    fields_ = addWeaponFields(this, du, 14, 39, fields::firstClassProficiency);
    ok_ = addOkCancel(this, du, 35, 101, 120);
    setFixedSize(du.x(186), du.y(141));
    connect(ok_, &QPushButton::clicked, this, &CDualClassDlg::onOK);
    fitTexts(this);
}

void CDualClassDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    level_->setText(QString::number(level1));
    showWeaponFields(fields_, firstClassProficiency);
}

int CDualClassDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CDualClassDlg::onOK() {
    qint64 level = 0;
    if (!readField(level_, fields::level1, level, appMessages())) return;
    if (!readWeaponFields(fields_, fields::firstClassProficiency, firstClassProficiency)) return;
    level1 = uint32_t(level);
    accept();
}

bool editDualClass(QWidget* parent, CharacterEditState& state) {
    CDualClassDlg dlg(parent);
    dlg.level1 = uint8_t(state.level1);
    for (size_t i = 0; i < dlg.firstClassProficiency.size(); ++i)
        dlg.firstClassProficiency[i] = uint32_t(state.firstClassProficiency[i]);
    if (dlg.exec() != QDialog::Accepted) return false;
    state.level1 = int(dlg.level1 & 0xFF);
    for (size_t i = 0; i < dlg.firstClassProficiency.size(); ++i)
        state.firstClassProficiency[i] = int(dlg.firstClassProficiency[i]);
    return true;
}

} // namespace wh
