#include "ui/CSavingThrowsDlg.h"

#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"

#include <QLineEdit>
#include <QPushButton>

namespace wh {

CSavingThrowsDlg::CSavingThrowsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Saving Throws"));
    const DialogUnits du(this);
    auto row = [&](const char* label, int y, const FieldRule& rule) {
        auto* field = new QLineEdit(this);
        addLabel(this, du, label, field, 7, y + 2, 88);
        du.place(field, 98, y, 40, 12);
        new SpinButton(field, int(rule.lo), int(rule.hi));
        return field;
    };
    death_ = row("Paralyze/Poison/&Death", 7, fields::saveDeath);
    wands_ = row("&Rod/Staff/Wand", 25, fields::saveWands);
    polymorph_ = row("&Petrify/Polymorph", 43, fields::savePolymorph);
    breath_ = row("&Breath Weapon", 61, fields::saveBreath);
    spells_ = row("&Spells", 79, fields::saveSpells);
    ok_ = addOkCancel(this, du, 17, 83, 100);
    setFixedSize(du.x(150), du.y(121));
    connect(ok_, &QPushButton::clicked, this, &CSavingThrowsDlg::onOK);
}

void CSavingThrowsDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    death_->setText(QString::number(saveDeath));
    wands_->setText(QString::number(saveWands));
    polymorph_->setText(QString::number(savePolymorph));
    breath_->setText(QString::number(saveBreath));
    spells_->setText(QString::number(saveSpells));
}

int CSavingThrowsDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CSavingThrowsDlg::onOK() {
    Messages& msgs = appMessages();
    const RuleBox boxes[] = {
        {&fields::saveDeath, death_},   {&fields::saveWands, wands_},   {&fields::savePolymorph, polymorph_},
        {&fields::saveBreath, breath_}, {&fields::saveSpells, spells_},
    };
    uint32_t* const members[] = {&saveDeath, &saveWands, &savePolymorph, &saveBreath, &saveSpells};
    qint64 read[std::size(boxes)] = {};
    if (!readFields(FieldEditor::SavingThrows, boxes, read, msgs)) return;
    for (size_t i = 0; i < std::size(boxes); ++i)
        *members[i] = uint32_t(read[i]);
    accept();
}

bool editSavingThrows(QWidget* parent, CharacterEditState& state) {
    CSavingThrowsDlg dlg(parent);
    dlg.saveDeath = uint8_t(state.saveDeath);
    dlg.saveWands = uint8_t(state.saveWands);
    dlg.savePolymorph = uint8_t(state.savePolymorph);
    dlg.saveBreath = uint8_t(state.saveBreath);
    dlg.saveSpells = uint8_t(state.saveSpells);
    if (dlg.exec() != QDialog::Accepted) return false;
    state.saveDeath = int(dlg.saveDeath & 0xFF);
    state.saveWands = int(dlg.saveWands & 0xFF);
    state.savePolymorph = int(dlg.savePolymorph & 0xFF);
    state.saveBreath = int(dlg.saveBreath & 0xFF);
    state.saveSpells = int(dlg.saveSpells & 0xFF);
    return true;
}

} // namespace wh
