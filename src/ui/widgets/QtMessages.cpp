#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace wh {

MsgAnswer QtMessages::show(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromLatin1(title.c_str()));
    box.setText(QString::fromLatin1(text.c_str()));
    box.setIcon(icon == MsgIcon::Warning       ? QMessageBox::Warning
                : icon == MsgIcon::Information ? QMessageBox::Information
                                               : QMessageBox::Question);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

namespace {
Messages* current = nullptr;
}

Messages& appMessages() {
    static QtMessages boxes;
    return current ? *current : boxes;
}

void setAppMessages(Messages* messages) { current = messages; }

} // namespace wh
