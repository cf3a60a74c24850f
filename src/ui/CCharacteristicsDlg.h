// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FieldTable.h"

#include <QDialog>

#include <span>

class QComboBox;
class QPushButton;

namespace wh {

// Sex, race, alignment, class and mage specialty, each chosen from its
// vocabulary.
class CCharacteristicsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCharacteristicsDlg(QWidget* parent = nullptr);

    // Fills the lists from the members; exec() calls it.
    void initDialog();
    int exec() override;

    // The input and, on OK, the result: the table's members as the lists show them.
    CharacterEditState values;

    QComboBox* sexList() const { return boxes_.list(fields::sex); }
    QComboBox* raceList() const { return boxes_.list(fields::race); }
    QComboBox* alignmentList() const { return boxes_.list(fields::alignment); }
    QComboBox* classList() const { return boxes_.list(fields::classId); }
    QComboBox* specialtyList() const { return boxes_.list(fields::mageSpecialty); }
    QPushButton* okButton() const { return ok_; }

    // The lists top to bottom.
    static std::span<const FieldRow> fieldTable();

private:
    void applyClassRule();
    void onOK();

    FieldBoxes boxes_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
