// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CAppearanceDlg.h"

#include "catalog/Vocabularies.h"
#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/TextFit.h"

#include <QComboBox>
#include <QPushButton>

namespace wh {

CAppearanceDlg::CAppearanceDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Appearance"));
    const DialogUnits du(this);
    auto row = [&](const char* label, int y) {
        auto* list = new QComboBox(this);
        limitDropDownRows(list);
        addLabel(this, du, label, list, 7, y + 3, 36);
        du.place(list, 46, y, 110, 14);
        return list;
    };
    race_ = row(QT_TR_NOOP("&Race"), 7);
    class_ = row(QT_TR_NOOP("&Class"), 25);
    gender_ = row(QT_TR_NOOP("&Gender"), 43);
    ok_ = addOkCancel(this, du, 23, 89, 65);
    setFixedSize(du.x(163), du.y(86));
    connect(ok_, &QPushButton::clicked, this, &CAppearanceDlg::onOK);
    fitTexts(this);
}

void CAppearanceDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    fillVocabularyList(gender_, AppearanceGenderVocabulary, animationLow & 0xF0);
    fillVocabularyList(race_, AppearanceRaceVocabulary, animationLow & 0x0F);
    fillVocabularyList(class_, AppearanceClassVocabulary, animationHigh);
}

int CAppearanceDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CAppearanceDlg::onOK() {
    const auto g = selectedCode(gender_), r = selectedCode(race_), c = selectedCode(class_);
    if (!g || !r || !c) return;
    animationLow = uint8_t(*g | *r);
    animationHigh = uint8_t(*c);
    accept();
}

bool editAppearance(QWidget* parent, CharacterEditState& state) {
    CAppearanceDlg dlg(parent);
    dlg.animationLow = uint8_t(state.animationLow);
    dlg.animationHigh = uint8_t(state.animationHigh);
    if (dlg.exec() != QDialog::Accepted) return false;
    state.animationLow = dlg.animationLow;
    state.animationHigh = dlg.animationHigh;
    return true;
}

} // namespace wh
