#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;

namespace wh {

// Sex, race, alignment, class and mage specialty, each chosen from its
// vocabulary. The members are the input and, on OK, the result.
class CCharacteristicsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCharacteristicsDlg(QWidget* parent = nullptr);

    // Fills the lists from the members; exec() calls it.
    void initDialog();
    int exec() override;

    uint8_t race = 0;
    uint8_t classId = 0;
    uint8_t sex = 0;
    uint8_t alignment = 0;
    uint16_t mageSpecialty = 0;

    QComboBox* sexList() const { return sex_; }
    QComboBox* raceList() const { return race_; }
    QComboBox* alignmentList() const { return alignment_; }
    QComboBox* classList() const { return class_; }
    QComboBox* specialtyList() const { return specialty_; }
    QPushButton* okButton() const { return ok_; }

private:
    void applyClassRule();
    void onOK();

    QComboBox* sex_;
    QComboBox* race_;
    QComboBox* alignment_;
    QComboBox* class_;
    QComboBox* specialty_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
