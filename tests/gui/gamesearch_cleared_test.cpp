// SPDX-License-Identifier: GPL-3.0-or-later
// An empty Game Location box sets no path: the game the launchers' prefixes
// hold still reaches the pickers afterwards, and a path typed there wins.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "support/FakeHome.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/pickers/CGameLocationDlg.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace wh;
using namespace wh::test;

namespace {

FakeHome* home = nullptr;
std::string bottlesGame;

// Game Location with the box set to text and OK; what the box showed first.
QString setGameLocation(const QString& text) {
    QString shown;
    bool opened = false;
    whenOpens<CGameLocationDlg>([&](CGameLocationDlg& dlg) {
        opened = true;
        shown = dlg.pathEdit()->text();
        dlg.pathEdit()->setText(text);
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    });
    app().mainFrame()->gameLocationAction()->trigger();
    return opened ? shown : QStringLiteral("(no dialog)");
}

// Whether Open Saved Game brings up its picker (it does not without a game folder).
bool savedGamePickerOpens() {
    bool opened = false;
    whenOpens<COpenSavedGameDlg>([&](COpenSavedGameDlg& dlg) {
        opened = true;
        QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
    });
    app().mainFrame()->openSavedGameAction()->trigger();
    return opened;
}

} // namespace

class GameSearchClearedTest : public AppSuite {
    Q_OBJECT

private slots:

    void anEmptyBoxLeavesTheFoundGameToThePickers() {
        QVERIFY(app().initInstance());
        QCOMPARE(app().gamePath, std::string());

        // Cleared and OK: no path is set, and none is hidden either.
        QCOMPARE(setGameLocation(QString()), QString::fromStdString(bottlesGame));
        QCOMPARE(app().gamePath, std::string());
        QVERIFY(savedGamePickerOpens());
        QCOMPARE(app().gamePath, bottlesGame);
        QVERIFY(messages.shown.empty());
    }

    void aTypedPathIsNotReplacedBySearch() {
        QCOMPARE(setGameLocation(QStringLiteral("/opt/elsewhere")), QString::fromStdString(bottlesGame));
        messages.clear();
        savedGamePickerOpens();
        QCOMPARE(app().gamePath, std::string("/opt/elsewhere"));

        app().exitInstance(0);
        QCOMPARE(userSettings().value(QStringLiteral("Settings/Game Path")).toString(),
                 QStringLiteral("/opt/elsewhere"));
    }
};

int main(int argc, char** argv) {
    home = new FakeHome;
    bottlesGame = home->prefix(".local/share/bottles/bottles/Wyrmhold");
    useHome(home->path());
    const int rc = runBeforeStartUp<GameSearchClearedTest>(argc, argv);
    delete home;
    return rc;
}

#include "gamesearch_cleared_test.moc"
