#include "app/CAboutDlg.h"

#include "app/ProgramIcon.h"
#include "ui/widgets/DialogUnits.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace wh {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About WHEdit"));
    const DialogUnits du(this);
    setFixedSize(du.x(235), du.y(55));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(programIcon().pixmap(32, 32));
    const QRect at = du.rect(11, 17, 20, 20);
    icon->setGeometry(at.x(), at.y(), std::max(32, at.width()), std::max(32, at.height()));

    auto* name = new QLabel(QStringLiteral("Wyrmhold Game Editor"), this);
    du.place(name, 40, 10, 119, 8);
    auto* version = new QLabel(QStringLiteral("Version 1.08.03"), this);
    du.place(version, 40, 25, 119, 8);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    du.place(ok_, 178, 7, 50, 14);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace wh
