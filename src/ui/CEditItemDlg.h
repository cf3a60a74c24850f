// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wh {

class EditItemList;

// Edit Item: chooses a catalog item, filtered by category, and its quantity
// for one equipment position.
class CEditItemDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEditItemDlg(QWidget* parent = nullptr);

    static constexpr int kFilters = 16;
    // Flag i belongs to the check box named i-th in alphabetical order
    // (Amulets, Armor, Belts, ... Wands, Weapons), not to category i.
    std::array<int, kFilters> categoryFilter;
    uint32_t quantity = 0;
    // In: the catalog row of the position's item. Out: the row chosen, or -1.
    int chosenRow = -1;

    static int filterOfCategory(int category);
    // Clears the flags and sets those offered for an equipment position;
    // false for the unused position, which has no dialog.
    bool presetForPosition(int position);

    // The quantity an item gets when it is chosen: a count for potions, a
    // large stack or full charges for everything else.
    static uint32_t defaultQuantity(int category);

    void initDialog();
    int exec() override;

    void fillItemRows();
    // The reaction to a mouse click on the list; the keyboard never runs it.
    void showChosenItem();

    QTreeWidget* list() const;
    QCheckBox* categoryBox(int category) const;
    QLineEdit* quantityEdit() const { return quantity_; }
    QLineEdit* currentItemEdit() const { return current_; }
    QPushButton* maxButton() const { return max_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* allButton() const { return all_; }
    QPushButton* noneButton() const { return none_; }

public slots:
    void accept() override;

private:
    void showMembers();
    void readChecks();
    bool readQuantity();
    void setAll(int flag);
    void onListClicked();

    EditItemList* list_;
    std::array<QCheckBox*, kFilters> checks_{}; // by filter index
    QLineEdit* current_;
    QLineEdit* quantity_;
    QPushButton* max_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* all_;
    QPushButton* none_;
    // The catalog row Current Item shows, or -1.
    int shownRow_ = -1;
};

} // namespace wh
