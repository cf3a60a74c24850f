// SPDX-License-Identifier: GPL-3.0-or-later
// A file named at start-up that will not open: its box comes over the main
// window once that window is on screen, not before it and not on its own.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "support/DesktopUser.h"
#include "support/GuiHarness.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace wh;
using namespace wh::test;

namespace {

bool painted = false;

struct SeenBox {
    bool seen = false;
    QWidget* parent = nullptr;
    bool frameExposed = false;
    bool paintedFirst = false;
    QRect box, frame;
    QString text;
};
SeenBox seen;

} // namespace

class StartupBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxComesOverThePlacedWindow() {
        QTRY_VERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Unable to open the file."));
        QCOMPARE(seen.parent, static_cast<QWidget*>(app().mainFrame()));
        QVERIFY(seen.paintedFirst);
        QVERIFY(seen.frameExposed);
        // Centred on the window it belongs to.
        QVERIFY2(seen.frame.contains(seen.box.center()),
                 qPrintable(QStringLiteral("box at %1,%2 frame %3,%4 %5x%6")
                                .arg(seen.box.center().x())
                                .arg(seen.box.center().y())
                                .arg(seen.frame.x())
                                .arg(seen.frame.y())
                                .arg(seen.frame.width())
                                .arg(seen.frame.height())));
        QVERIFY(!app().document()->isOpen());
    }
};

int main(int argc, char** argv) {
    isolateSettings();
    QTemporaryDir dir;
    CWHEditApp application(argc, argv);
    application.setStartupFile(
        dir.filePath(QStringLiteral("save/000000002-Gone/Wyrmhold.gam")).toStdString());
    application.setFirstPaintHook([] { painted = true; });
    // The real boxes: where they go is what this suite is about.
    onNextMessageBox([](QMessageBox* box) {
        QWidget* frame = app().mainFrame();
        seen = {true,       box->parentWidget(),  frame->windowHandle() && frame->windowHandle()->isExposed(),
                painted,    box->frameGeometry(), frame->frameGeometry(),
                box->text()};
        box->accept();
    });
    if (!application.initInstance()) return 1;
    StartupBoxTest suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    return application.exitInstance(rc);
}

#include "startupbox_test.moc"
