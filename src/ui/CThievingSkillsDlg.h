// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FieldTable.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <span>

class QLineEdit;
class QPushButton;

namespace wh {

class SpinButton;

// The four stored thieving skills, each shown with how it adds up: base,
// race bonus, dexterity bonus and the resulting actual value. Only the
// assigned points are edited; the sum follows every change of them.
class CThievingSkillsDlg : public QDialog {
    Q_OBJECT
public:
    enum Skill { PickPockets, OpenLocks, DetectTraps, Stealth, SkillCount };

    explicit CThievingSkillsDlg(QWidget* parent = nullptr);

    void initDialog();
    int exec() override;

    // Input: race, dexterity and the assigned points of the table's members;
    // the points are the result.
    CharacterEditState values;
    // The points of a skill as its column holds them.
    uint32_t assigned(Skill s) const;
    std::array<int32_t, SkillCount> base{};
    std::array<int32_t, SkillCount> raceBonus{};
    std::array<int32_t, SkillCount> dexBonus{};
    std::array<int32_t, SkillCount> actual{};

    QLineEdit* assignedField(Skill s) const { return assignedField_[s]; }
    QLineEdit* baseField(Skill s) const { return baseField_[s]; }
    QLineEdit* raceField(Skill s) const { return raceField_[s]; }
    QLineEdit* dexField(Skill s) const { return dexField_[s]; }
    QLineEdit* actualField(Skill s) const { return actualField_[s]; }
    SpinButton* spinButton(Skill s) const { return spin_[s]; }
    QPushButton* okButton() const { return ok_; }

    // The assigned points, one column each in Skill order.
    static std::span<const FieldRow> fieldTable();

private:
    QLineEdit* readAssigned();
    void recompute();
    void showFields();
    void onOK();

    std::array<QLineEdit*, SkillCount> assignedField_{};
    std::array<QLineEdit*, SkillCount> baseField_{};
    std::array<QLineEdit*, SkillCount> raceField_{};
    std::array<QLineEdit*, SkillCount> dexField_{};
    std::array<QLineEdit*, SkillCount> actualField_{};
    std::array<SpinButton*, SkillCount> spin_{};
    QPushButton* ok_;
    bool initialized_ = false;
    bool busy_ = false; // our own writes to the fields, or a computation under way
};

} // namespace wh
