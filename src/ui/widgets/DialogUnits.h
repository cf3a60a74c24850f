// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace wh {

// Converts dialog-unit rectangles with the widget's font, so forms keep their
// shape whatever the font: x by average character width / 4, y by height / 8.
class DialogUnits {
public:
    explicit DialogUnits(const QWidget* w);
    int x(int du) const { return (du * baseX_ + 2) / 4; }
    int y(int du) const { return (du * baseY_ + 4) / 8; }
    QRect rect(int x0, int y0, int w, int h) const { return QRect(x(x0), y(y0), x(w), y(h)); }
    // Places child at a dialog-unit rectangle.
    void place(QWidget* child, int x0, int y0, int w, int h) const;

private:
    int baseX_;
    int baseY_;
};

} // namespace wh
