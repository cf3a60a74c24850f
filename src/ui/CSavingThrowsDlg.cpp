#include "ui/CSavingThrowsDlg.h"

#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"
#include "ui/DialogControls.h"
#include "ui/EditCommands.h"

#include <QLineEdit>
#include <QPushButton>

namespace wh {

namespace {
constexpr int kLowest = 1, kHighest = 20;
}

CSavingThrowsDlg::CSavingThrowsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Saving Throws"));
    const DialogUnits du(this);
    auto row = [&](const char* label, int y) {
        auto* field = new QLineEdit(this);
        addLabel(this, du, label, field, 7, y + 2, 88);
        du.place(field, 98, y, 40, 12);
        new SpinButton(field, kLowest, kHighest);
        return field;
    };
    death_ = row("Paralyze/Poison/&Death", 7);
    wands_ = row("&Rod/Staff/Wand", 25);
    polymorph_ = row("&Petrify/Polymorph", 43);
    breath_ = row("&Breath Weapon", 61);
    spells_ = row("&Spells", 79);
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
    qint64 breath = 0, polymorph = 0, death = 0, wands = 0, spells = 0;
    if (!readUnsignedField(breath_, kLowest, kHighest, breath, msgs) ||
        !readUnsignedField(polymorph_, kLowest, kHighest, polymorph, msgs) ||
        !readUnsignedField(death_, kLowest, kHighest, death, msgs) ||
        !readUnsignedField(wands_, kLowest, kHighest, wands, msgs) ||
        !readUnsignedField(spells_, kLowest, kHighest, spells, msgs))
        return;
    saveBreath = uint32_t(breath);
    savePolymorph = uint32_t(polymorph);
    saveDeath = uint32_t(death);
    saveWands = uint32_t(wands);
    saveSpells = uint32_t(spells);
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
