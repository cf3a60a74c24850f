// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ButtonRow.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace wh {

int CaptionButton::textRoom() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).width() - 4;
}

QString CaptionButton::shownText() const {
    const QString t = text();
    const QFontMetrics fm(font());
    const int room = textRoom();
    if (fm.horizontalAdvance(t) <= room) return t;
    const bool bracketed = t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
    if (!bracketed) return fm.elidedText(t, Qt::ElideMiddle, room);
    const QString name = t.mid(1, t.size() - 2);
    return QLatin1Char('[') +
           fm.elidedText(name, Qt::ElideMiddle, room - fm.horizontalAdvance(QStringLiteral("[]"))) +
           QLatin1Char(']');
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text = shownText();
    p.drawControl(QStyle::CE_PushButton, opt);
}

void shareButtonRow(std::span<CaptionButton* const> buttons, int left, int total, std::span<const int> base,
                    int narrowest) {
    const size_t n = buttons.size();
    std::vector<int> want(n), width(n);
    for (size_t i = 0; i < n; ++i) {
        CaptionButton* b = buttons[i];
        QString name = b->text();
        if (name.startsWith(QLatin1Char('['))) name = name.mid(1, name.size() - 2);
        const int pad = b->width() - b->textRoom();
        want[i] = std::max(
            narrowest,
            QFontMetrics(b->font()).horizontalAdvance(QLatin1Char('[') + name + QLatin1Char(']')) + pad);
    }
    const int baseSum = std::accumulate(base.begin(), base.end(), 0);
    // Narrowest first, each takes what it asks for or an even share of
    // what is left, whichever is less.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return want[a] < want[b]; });
    int remaining = total;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        width[i] = std::min(want[i], remaining / int(n - k));
        remaining -= width[i];
    }
    // What is left goes out in the drawn proportions, so the row keeps its span.
    int x = left;
    for (size_t i = 0; i < n; ++i) {
        int w = width[i] + remaining * base[i] / baseSum;
        if (i == n - 1) w = left + total - x;
        CaptionButton* b = buttons[i];
        b->setGeometry(x, b->y(), w, b->height());
        x += w;
    }
}

} // namespace wh
