// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;

namespace wh {

// The body the game draws: gender and race share the low byte of the
// appearance (high and low nibble), the class is the byte above it.
class CAppearanceDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAppearanceDlg(QWidget* parent = nullptr);

    void initDialog();
    int exec() override;

    uint8_t animationLow = 0;
    uint8_t animationHigh = 0;

    QComboBox* raceList() const { return race_; }
    QComboBox* classList() const { return class_; }
    QComboBox* genderList() const { return gender_; }
    QPushButton* okButton() const { return ok_; }

private:
    void onOK();

    QComboBox* race_;
    QComboBox* class_;
    QComboBox* gender_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
