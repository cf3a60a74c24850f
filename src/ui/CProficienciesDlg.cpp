#include "ui/CProficienciesDlg.h"

#include "catalog/Vocabularies.h"
#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace wh {

CProficienciesDlg::CProficienciesDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Proficiencies"));
    const DialogUnits du(this);
    auto number = [&](const char* label, int y, const FieldRule& rule) {
        auto* field = new QLineEdit(this);
        addLabel(this, du, label, field, 7, y + 2, 54);
        du.place(field, 64, y, 40, 12);
        new SpinButton(field, int(rule.lo), int(rule.hi));
        return field;
    };
    auto list = [&](const char* label, int y) {
        auto* combo = new QComboBox(this);
        limitDropDownRows(combo);
        addLabel(this, du, label, combo, 7, y + 3, 54);
        du.place(combo, 64, y, 96, 14);
        return combo;
    };
    thac0_ = number("Base &THAC0", 7, fields::thac0);
    armorClass_ = number("Base A&C", 25, fields::armorClass);
    magicResist_ = number("&Magic Resist", 43, fields::magicResistance);
    attacks_ = list("&Attacks", 61);
    attacks_->setEditable(true);
    attacks_->setInsertPolicy(QComboBox::NoInsert);
    racialEnemy_ = list("&Racial Enemy", 79);
    ok_ = addOkCancel(this, du, 22, 90, 101);
    setFixedSize(du.x(167), du.y(122));
    connect(ok_, &QPushButton::clicked, this, &CProficienciesDlg::onOK);
}

void CProficienciesDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    fillVocabularyList(racialEnemy_, RacialEnemyVocabulary, racialEnemy);
    if (!openToClass(fields::racialEnemy, classId)) {
        racialEnemy_->setCurrentIndex(-1);
        racialEnemy_->setEnabled(false);
    }
    thac0_->setText(QString::number(thac0));
    armorClass_->setText(QString::number(armorClass));
    magicResist_->setText(QString::number(magicResistance));
    fillVocabularyList(attacks_, AttacksVocabulary, attacks);
}

int CProficienciesDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CProficienciesDlg::onOK() {
    std::optional<uint16_t> enemy;
    if (openToClass(fields::racialEnemy, classId)) {
        enemy = selectedCode(racialEnemy_);
        if (!enemy) return;
    }
    const auto perRound = selectedCode(attacks_);
    if (!perRound) return;

    const RuleBox boxes[] = {{&fields::thac0, thac0_},
                             {&fields::armorClass, armorClass_},
                             {&fields::magicResistance, magicResist_}};
    qint64 read[std::size(boxes)] = {};
    if (!readFields(FieldEditor::Proficiencies, boxes, read, appMessages())) return;
    const qint64 t = read[0], ac = read[1], mr = read[2];

    if (enemy) racialEnemy = uint8_t(*enemy);
    attacks = uint8_t(*perRound);
    thac0 = uint32_t(t);
    armorClass = int(ac);
    magicResistance = uint32_t(mr);
    accept();
}

bool editProficiencies(QWidget* parent, CharacterEditState& state) {
    CProficienciesDlg dlg(parent);
    dlg.thac0 = uint8_t(state.thac0);
    dlg.armorClass = int8_t(uint8_t(state.armorClass)); // the stored byte is signed
    dlg.magicResistance = uint8_t(state.magicResistance);
    dlg.classId = uint8_t(state.classId);
    dlg.racialEnemy = uint8_t(state.racialEnemy);
    dlg.attacks = uint8_t(state.attacks);
    if (dlg.exec() != QDialog::Accepted) return false;
    state.thac0 = int(dlg.thac0 & 0xFF);
    state.armorClass = int(dlg.armorClass & 0xFF);
    state.magicResistance = int(dlg.magicResistance & 0xFF);
    state.racialEnemy = dlg.racialEnemy;
    state.attacks = dlg.attacks;
    return true;
}

} // namespace wh
