// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace wh {

class SpellBook;

// The Magical Abilities dialog: a view over a SpellBook, which holds the
// copies being edited and every rule. The caller applies the book on OK.
class CMagicalAbilitiesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMagicalAbilitiesDlg(SpellBook& book, QWidget* parent = nullptr);

    QComboBox* typeList() const { return type_; }
    QComboBox* levelList() const { return level_; }
    QLineEdit* canMemorizeField() const { return canMemorize_; }
    QLineEdit* memorizedField() const { return memorized_; }
    QTreeWidget* availableList() const { return available_; }
    QTreeWidget* knownList() const { return known_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* memorizeAllButton() const { return memorizeAll_; }
    QPushButton* okButton() const { return ok_; }

private slots:
    void onTypeChanged();
    void onLevelChanged();
    void onCanMemorizeChanged();
    void onAdd();
    void onRemove();
    void onKnownDoubleClicked(QTreeWidgetItem* item);
    void onMemorizeAll();
    void onOK();

private:
    void fillLevels();
    void fillLists();
    void updateCounters();
    void showMem(QTreeWidgetItem* item);

    SpellBook& book_;
    bool changing_ = false; // the Can Memorize field is being set or read

    QComboBox* type_;
    QComboBox* level_;
    QLineEdit* canMemorize_;
    QLineEdit* memorized_;
    QTreeWidget* available_;
    QTreeWidget* known_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* memorizeAll_;
};

} // namespace wh
