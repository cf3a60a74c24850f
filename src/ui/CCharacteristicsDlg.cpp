// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCharacteristicsDlg.h"

#include "catalog/Vocabularies.h"
#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace wh {

namespace {

// The specialty follows the class chosen here, so it carries no class gate
// of the table: applyClassRule sees to it.
constexpr FieldRow kFields[] = {
    {QT_TRANSLATE_NOOP("wh::CCharacteristicsDlg", "&Sex"), &fields::sex},
    {QT_TRANSLATE_NOOP("wh::CCharacteristicsDlg", "&Race"), &fields::race},
    {QT_TRANSLATE_NOOP("wh::CCharacteristicsDlg", "&Alignment"), &fields::alignment},
    {QT_TRANSLATE_NOOP("wh::CCharacteristicsDlg", "&Class"), &fields::classId},
    {QT_TRANSLATE_NOOP("wh::CCharacteristicsDlg", "&Mage Specialty"), &fields::mageSpecialty},
};

} // namespace

std::span<const FieldRow> CCharacteristicsDlg::fieldTable() {
    return kFields;
}

CCharacteristicsDlg::CCharacteristicsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Characteristics"));
    const DialogUnits du(this);
    boxes_ = addFieldRows(this, du, {.labelWidth = 52, .boxX = 62, .listWidth = 120}, fieldTable());
    ok_ = addOkCancel(this, du, 35, 105, 101);
    setFixedSize(du.x(190), du.y(122));

    connect(classList(), &QComboBox::currentIndexChanged, this, &CCharacteristicsDlg::applyClassRule);
    connect(ok_, &QPushButton::clicked, this, &CCharacteristicsDlg::onOK);
    fitTexts(this);
}

void CCharacteristicsDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    {
        const QSignalBlocker block(classList());
        showFieldRows(fieldTable(), values, boxes_);
    }
    // Judged on the stored values, before the class rule may pick "No Specialty".
    for (const FieldRow& row : fieldTable()) {
        if (boxes_.list(*row.rule)->currentIndex() < 0) {
            appMessages().warn(tr("Unknown value, unable to save changes.").toStdString());
            ok_->setEnabled(false);
            break;
        }
    }
    applyClassRule();
}

int CCharacteristicsDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CCharacteristicsDlg::applyClassRule() {
    QComboBox* specialty = specialtyList();
    const auto cls = selectedCode(classList());
    if (cls && openToClass(fields::mageSpecialty, *cls)) {
        specialty->setEnabled(true);
        return;
    }
    specialty->setEnabled(false);
    if (!cls) return;
    for (int i = 0; i < specialty->count(); ++i) {
        if (specialty->itemData(i).toUInt() == kNoSpecialty) {
            specialty->setCurrentIndex(i);
            break;
        }
    }
}

void CCharacteristicsDlg::onOK() {
    if (readFieldRows(FieldEditor::Characteristics, fieldTable(), boxes_, values)) accept();
}

bool editCharacteristics(QWidget* parent, CharacterEditState& state) {
    CCharacteristicsDlg dlg(parent);
    dlg.values = fieldValues(CCharacteristicsDlg::fieldTable(), state);
    if (dlg.exec() != QDialog::Accepted) return false;
    storeFieldRows(CCharacteristicsDlg::fieldTable(), dlg.values, state);
    return true;
}

} // namespace wh
