// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FieldTable.h"

#include <QDialog>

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

    // The input and, on OK, the result: the table's members as the boxes
    // show them. Its class, read only, decides whether the racial enemy is edited.
    CharacterEditState values;

    QLineEdit* thac0Field() const { return boxes_.number(fields::thac0); }
    QLineEdit* armorClassField() const { return boxes_.number(fields::armorClass); }
    QLineEdit* magicResistField() const { return boxes_.number(fields::magicResistance); }
    QComboBox* attacksList() const { return boxes_.list(fields::attacks); }
    QComboBox* racialEnemyList() const { return boxes_.list(fields::racialEnemy); }
    QPushButton* okButton() const { return ok_; }

    // The fields top to bottom.
    static std::span<const FieldRow> fieldTable();

private:
    int classId() const;
    void onOK();

    FieldBoxes boxes_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
