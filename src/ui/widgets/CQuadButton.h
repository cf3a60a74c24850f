// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace wh {

// A selector button drawn by hand. The buttons that are direct children of
// one parent form a group holding one chosen value: a click selects the
// button and tells its siblings, which drop their selection. The group
// operations may be called on any member and reach every sibling; other
// children of the parent are left alone.
class CQuadButton : public QPushButton {
    Q_OBJECT
public:
    explicit CQuadButton(const QString& text, QWidget* parent = nullptr);

    bool selected() const { return selected_; }
    int value() const { return value_; }
    void setValue(int v) { value_ = v; }

    // What one button does when a sibling tells it something.
    // `chosen` became selected: drop the selection unless this is it. Answers 1.
    int groupSelectNotice(const CQuadButton* chosen);
    // This button's value if selected, else 0.
    int query() const;
    void disableSelf() { setEnabled(false); }
    void enableSelf() { setEnabled(true); }
    // Selected exactly when v is this button's value; repaints only on a change.
    void selectByValue(int v);

    // Group operations over the siblings, in the parent's child order.
    void selectValue(int v);
    int selectedValue() const;
    void disableAll();
    void enableAll();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CQuadButton*> group() const;
    // Selected, and every sibling told.
    void choose();

    bool selected_ = false;
    int value_ = 0;
};

} // namespace wh
