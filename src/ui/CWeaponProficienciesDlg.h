// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/DialogControls.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace wh {

// The current class's points in the eight weapon categories, record order.
class CWeaponProficienciesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CWeaponProficienciesDlg(QWidget* parent = nullptr);

    void initDialog();
    int exec() override;

    std::array<uint32_t, kWeaponCategories> proficiency{};

    QLineEdit* categoryField(int category) const { return fields_[size_t(category)]; }
    QPushButton* okButton() const { return ok_; }

private:
    void onOK();

    WeaponFields fields_{};
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
