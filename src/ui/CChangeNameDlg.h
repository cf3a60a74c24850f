// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FieldRules.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace wh {

// A new name for a party member or an exported character.
class CChangeNameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = int(fields::name.hi);

    explicit CChangeNameDlg(QWidget* parent = nullptr);

    void initDialog();
    int exec() override;

    QString name; // the input and, on OK, the result

    QLineEdit* nameField() const { return name_; }
    QPushButton* okButton() const { return ok_; }

private:
    class NameInput;

    void onOK();

    QLineEdit* name_;
    NameInput* input_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
