#include "ui/CCharacteristicsDlg.h"

#include "catalog/Vocabularies.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/QtMessages.h"
#include "ui/DialogControls.h"
#include "ui/EditCommands.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace wh {

CCharacteristicsDlg::CCharacteristicsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Characteristics"));
    const DialogUnits du(this);
    auto row = [&](const char* label, int y) {
        auto* list = new QComboBox(this);
        limitDropDownRows(list);
        addLabel(this, du, label, list, 7, y + 3, 52);
        du.place(list, 62, y, 120, 14);
        return list;
    };
    sex_ = row("&Sex", 7);
    race_ = row("&Race", 25);
    alignment_ = row("&Alignment", 43);
    class_ = row("&Class", 61);
    specialty_ = row("&Mage Specialty", 79);
    ok_ = addOkCancel(this, du, 35, 105, 101);
    setFixedSize(du.x(190), du.y(122));

    connect(class_, &QComboBox::currentIndexChanged, this, &CCharacteristicsDlg::applyClassRule);
    connect(ok_, &QPushButton::clicked, this, &CCharacteristicsDlg::onOK);
}

void CCharacteristicsDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    {
        const QSignalBlocker block(class_);
        fillVocabularyList(sex_, SexVocabulary, sex);
        fillVocabularyList(race_, RaceVocabulary, race);
        fillVocabularyList(alignment_, AlignmentVocabulary, alignment);
        fillVocabularyList(class_, ClassVocabulary, classId);
        fillVocabularyList(specialty_, MageSpecialtyVocabulary, mageSpecialty);
    }
    // Judged on the stored values, before the class rule may pick "No Specialty".
    for (QComboBox* list : {sex_, race_, alignment_, class_, specialty_}) {
        if (list->currentIndex() < 0) {
            appMessages().warn("Unknown value, unable to save changes.");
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
    const auto cls = selectedCode(class_);
    if (cls && *cls == kClassMage) {
        specialty_->setEnabled(true);
        return;
    }
    specialty_->setEnabled(false);
    if (!cls) return;
    for (int i = 0; i < specialty_->count(); ++i) {
        if (specialty_->itemData(i).toUInt() == kNoSpecialty) {
            specialty_->setCurrentIndex(i);
            break;
        }
    }
}

void CCharacteristicsDlg::onOK() {
    const auto s = selectedCode(sex_), r = selectedCode(race_), a = selectedCode(alignment_),
               c = selectedCode(class_), m = selectedCode(specialty_);
    if (!s || !r || !a || !c || !m) return;
    sex = uint8_t(*s);
    race = uint8_t(*r);
    alignment = uint8_t(*a);
    classId = uint8_t(*c);
    mageSpecialty = *m;
    accept();
}

bool editCharacteristics(QWidget* parent, CharacterEditState& state) {
    CCharacteristicsDlg dlg(parent);
    dlg.race = uint8_t(state.race);
    dlg.classId = uint8_t(state.classId);
    dlg.sex = uint8_t(state.sex);
    dlg.alignment = uint8_t(state.alignment);
    dlg.mageSpecialty = uint16_t(state.mageSpecialty);
    if (dlg.exec() != QDialog::Accepted) return false;
    state.race = dlg.race;
    state.classId = dlg.classId;
    state.sex = dlg.sex;
    state.alignment = dlg.alignment;
    state.mageSpecialty = dlg.mageSpecialty;
    return true;
}

} // namespace wh
