// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace wh {

// The style the application draws with, which hands out the menu bar's
// overflow icon undecoded: the bar asks for it as it is made, and decoding
// it loads every image plugin before the first frame, while the bar
// overflows only in a window narrower than its titles.
class DeferredIconStyle : public QProxyStyle {
public:
    explicit DeferredIconStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace wh
