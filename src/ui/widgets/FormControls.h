// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pieces every dialog is built from: the up-down buttons beside a number
// field, a label with a mnemonic, the OK and Cancel pair.

#include <QWidget>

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

// A label whose & mnemonic moves the focus to the buddy. A text of a table
// is translated in the context of the dialog it goes in (its class name).
QLabel* addLabel(QWidget* parent, const DialogUnits& du, const char* text, QWidget* buddy, int x, int y,
                 int w, int h = 8);
QLabel* addLabel(QWidget* parent, const DialogUnits& du, const QString& text, QWidget* buddy, int x, int y,
                 int w, int h = 8);

// A label never narrower than its text, so a wide font does not clip it.
QLabel* addFittedLabel(QWidget* parent, const DialogUnits& du, const QString& text, int x, int y, int w,
                       int h);

// The OK (default) and Cancel buttons; Cancel rejects the dialog.
QPushButton* addOkCancel(QWidget* dialog, const DialogUnits& du, int okX, int cancelX, int y);

// A field the user reads but cannot type into, drawn on the dialog's colour
// so it does not look editable.
void makeReadOnly(QLineEdit* field);

// The most rows a drop-down list shows at once; longer lists scroll.
inline constexpr int kDropDownRows = 15;
// Makes a drop-down open as a scrolling list of at most kDropDownRows rows.
// Some styles open it as a menu around the current entry, as tall as the
// screen allows, whatever the row limit says.
void limitDropDownRows(QComboBox* combo);

} // namespace wh
