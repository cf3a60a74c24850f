// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: a Qt program that shows one window holding one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Wyrmhold Game Editor"));
    label.resize(640, 480);
    label.show();
    return app.exec();
}
