// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace wh {

// The program's own icon, in every size it is drawn at.
QIcon programIcon();

} // namespace wh
