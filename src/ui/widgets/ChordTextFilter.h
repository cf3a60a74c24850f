// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace wh {

// Installed on the application: a key pressed with Alt or Ctrl held never
// types its letter into a text field. An Alt+letter whose mnemonic has no
// enabled target would otherwise land in whatever field has the focus.
// The key itself still reaches the field, so its own bindings keep working.
class ChordTextFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace wh
