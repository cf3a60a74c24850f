// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FieldTable.h"

#include <QDialog>

#include <span>

class QLineEdit;
class QPushButton;

namespace wh {

// The five saving throws, each in its field rule's range.
class CSavingThrowsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSavingThrowsDlg(QWidget* parent = nullptr);

    void initDialog();
    int exec() override;

    // The input and, on OK, the result: the table's members as the boxes show them.
    CharacterEditState values;

    QLineEdit* deathField() const { return boxes_.number(fields::saveDeath); }
    QLineEdit* wandsField() const { return boxes_.number(fields::saveWands); }
    QLineEdit* polymorphField() const { return boxes_.number(fields::savePolymorph); }
    QLineEdit* breathField() const { return boxes_.number(fields::saveBreath); }
    QLineEdit* spellsField() const { return boxes_.number(fields::saveSpells); }
    QPushButton* okButton() const { return ok_; }

    // The fields top to bottom.
    static std::span<const FieldRow> fieldTable();

private:
    void onOK();

    FieldBoxes boxes_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
