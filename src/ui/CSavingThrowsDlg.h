#pragma once

#include <QDialog>

#include <cstdint>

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

    uint32_t saveDeath = 1;
    uint32_t saveWands = 1;
    uint32_t savePolymorph = 1;
    uint32_t saveBreath = 1;
    uint32_t saveSpells = 1;

    QLineEdit* deathField() const { return death_; }
    QLineEdit* wandsField() const { return wands_; }
    QLineEdit* polymorphField() const { return polymorph_; }
    QLineEdit* breathField() const { return breath_; }
    QLineEdit* spellsField() const { return spells_; }
    QPushButton* okButton() const { return ok_; }

private:
    void onOK();

    QLineEdit* death_;
    QLineEdit* wands_;
    QLineEdit* polymorph_;
    QLineEdit* breath_;
    QLineEdit* spells_;
    QPushButton* ok_;
    bool initialized_ = false;
};

} // namespace wh
