#pragma once

#include <QDialog>

#include <cstdint>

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

    QLineEdit* thac0Field() const { return thac0_; }
    QLineEdit* armorClassField() const { return armorClass_; }
    QLineEdit* magicResistField() const { return magicResist_; }
    QComboBox* attacksList() const { return attacks_; }
    QComboBox* racialEnemyList() const { return racialEnemy_; }
    QPushButton* okButton() const { return ok_; }

private:
    void onOK();

    QLineEdit* thac0_;
    QLineEdit* armorClass_;
    QLineEdit* magicResist_;
    QComboBox* attacks_;
    QComboBox* racialEnemy_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
