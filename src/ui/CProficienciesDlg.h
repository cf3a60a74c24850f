// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FieldTable.h"

#include <QDialog>

#include <cstdint>
#include <span>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace wh {

// Base THAC0, base armor class, magic resistance, attacks per round and,
// for rangers only, the racial enemy.
class CProficienciesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CProficienciesDlg(QWidget* parent = nullptr);

    void initDialog();
    int exec() override;

    uint32_t thac0 = 0;
    int32_t armorClass = 0;
    uint32_t magicResistance = 0;
    uint8_t classId = 0; // read only: decides whether the racial enemy is edited
    uint8_t racialEnemy = 0;
    uint8_t attacks = 0;

    QLineEdit* thac0Field() const { return boxes_.number(fields::thac0); }
    QLineEdit* armorClassField() const { return boxes_.number(fields::armorClass); }
    QLineEdit* magicResistField() const { return boxes_.number(fields::magicResistance); }
    QComboBox* attacksList() const { return boxes_.list(fields::attacks); }
    QComboBox* racialEnemyList() const { return boxes_.list(fields::racialEnemy); }
    QPushButton* okButton() const { return ok_; }

    // The fields top to bottom.
    static std::span<const FieldRow<CProficienciesDlg>> fieldTable();

private:
    void onOK();

    FieldBoxes boxes_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
