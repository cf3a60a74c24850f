#pragma once

// Small pieces shared by the editing dialogs: the up-down buttons beside a
// number field, label-with-mnemonic, and drop-down lists filled from the
// attribute vocabularies.

#include "catalog/Vocabularies.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace wh {

class DialogUnits;

// Up and down arrows glued to the right edge of a number field. A step reads
// the field, moves by one within the range and writes the number back, so
// the field's own text stays the value (and may hold anything the user typed).
class SpinButton : public QWidget {
    Q_OBJECT
public:
    // Takes its place from the buddy's current geometry, narrowing the buddy.
    SpinButton(QLineEdit* buddy, int lo, int hi);

    void setRange(int lo, int hi);
    int minimum() const { return lo_; }
    int maximum() const { return hi_; }
    void stepBy(int delta);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int lo_;
    int hi_;
    qint64 last_; // position used while the field holds no number
};

// A label whose & mnemonic moves the focus to the buddy.
QLabel* addLabel(QWidget* parent, const DialogUnits& du, const char* text, QWidget* buddy, int x, int y,
                 int w, int h = 8);

// The OK (default) and Cancel buttons; Cancel rejects the dialog.
QPushButton* addOkCancel(QWidget* dialog, const DialogUnits& du, int okX, int cancelX, int y);

// Adds every row in table order, each at its alphabetical place with its code
// as item data, and selects the item of each row whose code equals current,
// so the last such row wins. Leaves the list without a selection when no row
// matches; answers whether one did.
bool fillVocabularyList(QComboBox* list, Vocabulary vocabulary, unsigned current);

// Code of the chosen item. An editable list counts as chosen only while its
// text is an item's text.
std::optional<uint16_t> selectedCode(const QComboBox* list);

// The eight weapon categories in record order, each a field with a spin
// button, 0 to 5: Lg Sword, Sm Sword, Bow, Spear down the left column from
// (x, y), Blunt, Spiked, Axe, Missile down the right one.
constexpr int kWeaponCategories = 8;
using WeaponFields = std::array<QLineEdit*, kWeaponCategories>;
WeaponFields addWeaponFields(QWidget* parent, const DialogUnits& du, int x, int y);
void showWeaponFields(const WeaponFields& fields, const std::array<uint32_t, kWeaponCategories>& values);
// Reads them in alphabetical order of the category; false at the first refusal.
bool readWeaponFields(const WeaponFields& fields, std::array<uint32_t, kWeaponCategories>& values);

} // namespace wh
