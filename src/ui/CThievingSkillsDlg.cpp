// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CThievingSkillsDlg.h"

#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wh {

namespace {

using Row = std::array<int32_t, CThievingSkillsDlg::SkillCount>;

// Pick Pockets, Open Locks, Detect Traps, Stealth.
constexpr Row kBaseValues = {15, 10, 5, 10};

// By race code 0 to 6.
constexpr Row ThiefRaceBonusTable[] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {5, -5, 0, 10}, {10, 0, 0, 5}, {0, 10, 15, 0}, {5, 5, 5, 15}, {0, 5, 10, 5},
};

// By dexterity 1 to 25.
constexpr Row ThiefDexterityBonusTable[] = {
    {-15, -10, -10, -20}, {-15, -10, -10, -20}, {-15, -10, -10, -20}, {-15, -10, -10, -20},
    {-15, -10, -10, -20}, {-15, -10, -10, -20}, {-15, -10, -10, -20}, {-15, -10, -10, -20},
    {-15, -10, -10, -20}, {-10, -5, -10, -15},  {-5, 0, -5, -10},     {0, 0, 0, -5},
    {0, 0, 0, 0},         {0, 0, 0, 0},         {0, 0, 0, 0},         {0, 5, 0, 0},
    {5, 10, 0, 5},        {10, 15, 5, 10},      {15, 20, 10, 15},     {20, 25, 15, 18},
    {25, 30, 20, 20},     {30, 35, 25, 23},     {35, 40, 30, 25},     {40, 45, 35, 30},
    {45, 50, 40, 35},
};

constexpr int kHuman = 1;
constexpr int kFallbackDexterity = 18;

using D = CThievingSkillsDlg;

// One column a skill, in Skill order.
constexpr FieldRow kFields[] = {
    {QT_TRANSLATE_NOOP("wh::CThievingSkillsDlg", "&Pick Pockets"), &fields::pickPockets},
    {QT_TRANSLATE_NOOP("wh::CThievingSkillsDlg", "&Open Locks"), &fields::openLocks},
    {QT_TRANSLATE_NOOP("wh::CThievingSkillsDlg", "&Detect Traps"), &fields::findTraps},
    {QT_TRANSLATE_NOOP("wh::CThievingSkillsDlg", "&Stealth"), &fields::moveSilently},
};
static_assert(std::size(kFields) == D::SkillCount);

int columnOf(const FieldRule* rule) {
    int s = 0;
    while (s < D::SkillCount && kFields[s].rule != rule)
        ++s;
    return s;
}

} // namespace

std::span<const FieldRow> CThievingSkillsDlg::fieldTable() {
    return kFields;
}

uint32_t CThievingSkillsDlg::assigned(Skill s) const {
    return uint32_t(rowValue(kFields[s], values));
}

CThievingSkillsDlg::CThievingSkillsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Thieving Skills"));
    const DialogUnits du(this);

    constexpr int kColumnX = 66, kColumnStep = 54, kColumnWidth = 48;
    constexpr int kRowY[] = {19, 35, 51, 67, 89};

    // Created column by column so Tab runs along the editable row first.
    for (int s = 0; s < SkillCount; ++s) {
        const int x = kColumnX + s * kColumnStep;
        auto* field = new QLineEdit(this);
        auto* label = addLabel(this, du, kFields[s].label, field, x, 7, kColumnWidth);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        du.place(field, x, kRowY[0], kColumnWidth, 12);
        spin_[s] = new SpinButton(field, int(kFields[s].rule->lo), int(kFields[s].rule->hi));
        assignedField_[s] = field;
        connect(field, &QLineEdit::textChanged, this, &CThievingSkillsDlg::recompute);
    }
    auto readOnlyRow = [&](std::array<QLineEdit*, SkillCount>& fields, int y) {
        for (int s = 0; s < SkillCount; ++s) {
            auto* field = new QLineEdit(this);
            makeReadOnly(field);
            du.place(field, kColumnX + s * kColumnStep, y, kColumnWidth, 12);
            fields[s] = field;
        }
    };
    readOnlyRow(baseField_, kRowY[1]);
    readOnlyRow(raceField_, kRowY[2]);
    readOnlyRow(dexField_, kRowY[3]);
    readOnlyRow(actualField_, kRowY[4]);

    static constexpr const char* kRowLabels[] = {QT_TR_NOOP("Assigned Points"), QT_TR_NOOP("Base Value"),
                                                 QT_TR_NOOP("Race Bonus"), QT_TR_NOOP("Dex Bonus"),
                                                 QT_TR_NOOP("Actual Value")};
    for (int r = 0; r < 5; ++r)
        addLabel(this, du, kRowLabels[r], nullptr, 7, kRowY[r] + 2, 56);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    du.place(rule, 7, 82, kColumnX + 3 * kColumnStep + kColumnWidth - 7, 2);

    ok_ = addOkCancel(this, du, 85, 153, 110);
    setFixedSize(du.x(kColumnX + 3 * kColumnStep + kColumnWidth + 7), du.y(131));
    connect(ok_, &QPushButton::clicked, this, &CThievingSkillsDlg::onOK);
    fitTexts(this);
}

void CThievingSkillsDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    // Outside the tables the bonuses fall back silently; the members stay as given.
    const int race = values.race >= 0 && values.race <= 6 ? values.race : kHuman;
    const int dex = values.dexterity >= 1 && values.dexterity <= 25 ? values.dexterity : kFallbackDexterity;
    base = kBaseValues;
    raceBonus = ThiefRaceBonusTable[race];
    dexBonus = ThiefDexterityBonusTable[dex - 1];
    busy_ = true;
    showFields();
    for (int s = 0; s < SkillCount; ++s)
        spin_[s]->setRange(int(kFields[s].rule->lo), int(kFields[s].rule->hi));
    busy_ = false;
    recompute();
}

int CThievingSkillsDlg::exec() {
    initDialog();
    return QDialog::exec();
}

// Reads the points in checking order. At the first refusal (already told and
// focused) it stops: a number out of range is kept as typed, anything else
// leaves the member as it was. Returns the refused field, or null.
QLineEdit* CThievingSkillsDlg::readAssigned() {
    for (const FieldRule* rule : fieldRulesOf(FieldEditor::ThievingSkills)) {
        const int s = columnOf(rule);
        QLineEdit* field = assignedField_[s];
        const auto typed = parseUnsignedField(field->text().toStdString());
        qint64 value = 0;
        if (!readField(field, *rule, value, appMessages())) {
            if (typed) setRowValue(kFields[s], *typed, values);
            return field;
        }
        setRowValue(kFields[s], value, values);
    }
    return nullptr;
}

void CThievingSkillsDlg::recompute() {
    if (!initialized_ || busy_) return;
    busy_ = true;
    QLineEdit* refused = readAssigned();
    for (int s = 0; s < SkillCount; ++s)
        actual[s] = int32_t(uint32_t(base[s] + raceBonus[s] + dexBonus[s]) + assigned(Skill(s)));
    showFields();
    // Writing the old number back drops the selection the refusal made.
    if (refused) focusField(refused);
    busy_ = false;
}

void CThievingSkillsDlg::showFields() {
    auto put = [](QLineEdit* field, const QString& text) {
        // Same text: leave the caret where the user has it.
        if (field->text() != text) field->setText(text);
    };
    for (int s = 0; s < SkillCount; ++s) {
        put(assignedField_[s], QString::number(assigned(Skill(s))));
        put(baseField_[s], QString::number(base[s]));
        put(raceField_[s], QString::number(raceBonus[s]));
        put(dexField_[s], QString::number(dexBonus[s]));
        put(actualField_[s], QString::number(actual[s]));
    }
}

void CThievingSkillsDlg::onOK() {
    busy_ = true;
    const bool valid = readAssigned() == nullptr;
    busy_ = false;
    if (valid) accept();
}

bool editThievingSkills(QWidget* parent, CharacterEditState& state) {
    CThievingSkillsDlg dlg(parent);
    dlg.values = fieldValues(D::fieldTable(), state);
    if (dlg.exec() != QDialog::Accepted) return false;
    storeFieldRows(D::fieldTable(), dlg.values, state);
    return true;
}

} // namespace wh
