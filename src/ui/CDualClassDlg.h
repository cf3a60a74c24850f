// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/DialogControls.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace wh {

// A dual-classed character's first class: its level and its points in the
// eight weapon categories, record order.
class CDualClassDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDualClassDlg(QWidget* parent = nullptr);

    void initDialog();
    int exec() override;

    uint32_t level1 = 0;
    std::array<uint32_t, kWeaponCategories> firstClassProficiency{};

    QLineEdit* levelField() const { return level_; }
    QLineEdit* categoryField(int category) const { return fields_[size_t(category)]; }
    QPushButton* okButton() const { return ok_; }

private:
    void onOK();

    QLineEdit* level_;
    WeaponFields fields_{};
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
