// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramIcon.h"

// The resources live in a static library: nothing links them in unless asked.
static void initProgramResources() {
    Q_INIT_RESOURCE(saveforge);
}

namespace wh {

QIcon programIcon() {
    initProgramResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/saveforge/icons/saveforge-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace wh
