// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CAboutDlg.h"

#include "app/ProgramIcon.h"
#include "settings/Version.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/TextFit.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace wh {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About WHEdit"));
    const DialogUnits du(this);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(programIcon().pixmap(32, 32));
    const QRect at = du.rect(11, 17, 20, 20);
    icon->setGeometry(at.x(), at.y(), std::max(32, at.width()), std::max(32, at.height()));

    auto* name = new QLabel(QStringLiteral("Wyrmhold Game Editor"), this);
    du.place(name, 40, 10, 119, 8);
    auto* version = new QLabel(QStringLiteral("Version 1.08.03"), this);
    du.place(version, 40, 25, 119, 8);
    // The build's own version, the one a bug report needs.
    auto* build = new QLabel(
        QStringLiteral("Saveforge %1 \u2014 GPL-3.0-or-later").arg(QLatin1String(saveforgeVersion())), this);
    build->setObjectName(QStringLiteral("build"));
    build->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int buildWidth =
        std::max(du.x(119), QFontMetrics(build->font()).horizontalAdvance(build->text()) + 2);
    build->setGeometry(du.x(40), du.y(40), buildWidth, du.y(8));

    // Wider than drawn when the version line needs it; OK keeps its margin on the right.
    const int width = std::max(du.x(235), du.x(40) + buildWidth + du.x(7));
    setFixedSize(width, du.y(55));

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    ok_->setGeometry(width - du.x(57), du.y(7), du.x(50), du.y(14));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    fitTexts(this);
}

} // namespace wh
