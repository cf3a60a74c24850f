// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace wh {

DialogUnits::DialogUnits(const QWidget* w) {
    // A style sheet's font reaches the widget when it is polished.
    w->ensurePolished();
    QFontMetrics fm(w->font());
    // Average width of the alphabet, as dialog units have always been measured.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    baseY_ = fm.height();
}

void DialogUnits::place(QWidget* child, int x0, int y0, int w, int h) const {
    child->setGeometry(rect(x0, y0, w, h));
}

} // namespace wh
